#pragma once
// Badges: names of small icons the browser overlays on a thumbnail, attached
// to motion-graphics templates that need something the user lacks.
//
// Stateless; any thread (a thumbnail request asks the item's provider for its
// badges, Provider::GetThumbnailBadges, on the low-priority worker for every
// item). Blocks while it reads a package or schema file; not
// abortable. A rule only appends to the list it is given; nothing is thrown
// or reported, and what cannot be read gives no badge.

#include <vector>

#include "framework/export.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

namespace ThumbnailBadgeIconTypes {

VYR_EXPORT extern const UTF8String kBadgeIconMissingFonts;  // "MissingFont_17x15"
VYR_EXPORT extern const UTF8String kBadgeIconNeedingKine;   // "NeedingKine_17x15"
VYR_EXPORT extern const UTF8String
    kBadgeIconNotForMobile;  // "NotForMobile_17x15", never attached here

}  // namespace ThumbnailBadgeIconTypes

using BadgeList = std::vector<UTF8String>;

// The badges of one listed item: a template package (item key ".zandr"; a
// key that is a bare name is found in the container) or a cloud-library
// graphic template (".kngraphic" under "nimlibraries:<library id>").
void GetThumbnailBadges(const UTF16String& container, const UTF16String& itemKey,
                        BadgeList& badges);

// The badges of an item that is a template package (".zandr"; a key that is
// a bare name is found in the container); nothing for any other item.
void GetTemplatePackageBadges(const UTF16String& container, const UTF16String& itemKey,
                              BadgeList& badges);

// The badges of the package at `path`.
void GetZandrBadges(const UTF16String& path, BadgeList& badges);

// The badges of a graphic template, from its library's schema file in the
// local cloud-library cache.
void GetNimLibraryCapsuleBadges(const UTF16String& container, const UTF16String& itemKey,
                                BadgeList& badges);

// The badges a description JSON calls for, in this order: "NeedingKine_17x15"
// when the compositing application made it, it cannot be used without it and
// its latest version is not installed; then "MissingFont_17x15" once when any
// font it uses is missing.
void AddCapsuleBadgesFromJson(const UTF8String& json, BadgeList& badges);

}  // namespace Vyr
