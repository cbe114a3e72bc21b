#pragma once
// Marks the classes, functions and constants the library offers its host.
// Everything else keeps the library's default visibility; polymorphic classes
// used across the boundary are exported whole so that dynamic_cast and typeid
// agree between the library and its callers.

#define VYR_EXPORT __attribute__((visibility("default")))
