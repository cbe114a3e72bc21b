#pragma once
// oxuscripting::ScriptObjectDefinition: what scripts see of one class of
// script objects: its name and description, its namespace, its members
// (properties, methods and constants, in the order they were added) and its
// object flags. A definition initiator builds it once (definition_registrar.h)
// and adds it to the script definitions (script_definitions.h); from then on
// it does not change and is read from any thread.
//
// Bound to a C++ class (BindToClass), the definition is the class's factory:
// CreateObject makes a new object in a context. Members are bound to the
// class's member functions; the framework converts script arguments to their
// parameter types (script_arguments.h) and their results to script values.
// The meaning of the flag values is the framework's; they are kept as given.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/oxuscripting/script_arguments.h"
#include "platform/oxuscripting/script_error.h"
#include "platform/oxuscripting/script_object.h"
#include "platform/value/any_value.h"

namespace oxuscripting {

enum class MemberKind { kProperty, kMethod, kConstant };

struct ScriptParameter {
    std::string name;
    std::string typeName;
};

struct MemberDefinition {
    MemberKind kind = MemberKind::kProperty;
    std::string name;
    // The property's type, the method's result type or the constant's type.
    std::string typeName;
    std::vector<ScriptParameter> parameters;
    std::string description;
    uint32_t flags = 0;
    // Properties: the getter (no setter: scripts only read them).
    std::function<any_value_t(ScriptObjectBase&)> getter;
    // Methods: the call, given the script's arguments.
    std::function<any_value_t(ScriptObjectBase&, const array_t&)> invoke;
    // Constants: the value.
    any_value_t value;
};

// A group of members that the host adds to a class (see
// ScriptDefinitions::GetScriptComponentGroupDefinitions).
struct ScriptComponentDefinition {
    std::string name;
    std::vector<MemberDefinition> members;
};

class ScriptObjectDefinition {
  public:
    ScriptObjectDefinition(std::string name, std::string description)
        : name_(std::move(name)), description_(std::move(description)) {}

    // Makes T the class of the definition's objects; T is default-constructible.
    template <class T>
    void BindToClass() {
        boundTypeName_ = typeid(T).name();
        make_ = [] { return static_cast<ScriptObjectBase*>(new T()); };
    }

    void AddOrModifyNamespace(std::string name, uint32_t flags) {
        namespace_ = std::move(name);
        namespaceFlags_ = flags;
    }
    void AddObjectFlag(uint32_t flag) { objectFlags_ |= flag; }
    void AddComponent(const ScriptComponentDefinition& component) {
        for (const MemberDefinition& member : component.members) Add(member);
    }

    // A read-only property answered by `getter`.
    template <class T, class R>
    void AddProperty(std::string name, std::string typeName, std::string description,
                     uint32_t flags, R (T::*getter)() const) {
        MemberDefinition member = Member(MemberKind::kProperty, std::move(name),
                                         std::move(typeName), {}, std::move(description), flags);
        member.getter = [getter, className = name_](ScriptObjectBase& object) {
            return any_value_t((Self<T>(object, className).*getter)());
        };
        Add(std::move(member));
    }

    // A method taking the declared parameters, one per argument of `method`.
    template <class T, class R, class... Args>
    void AddMethod(std::string name, std::vector<ScriptParameter> parameters,
                   std::string resultType, std::string description, uint32_t flags,
                   R (T::*method)(Args...)) {
        if (parameters.size() != sizeof...(Args))
            throw std::logic_error("script method " + name + " declares another parameter count");
        MemberDefinition member =
            Member(MemberKind::kMethod, std::move(name), std::move(resultType),
                   std::move(parameters), std::move(description), flags);
        member.invoke = [method, where = name_ + "." + member.name, declared = member.parameters](
                            ScriptObjectBase& object, const array_t& arguments) {
            if (arguments.size() < declared.size())
                throw ScriptError(where + " expects " + std::to_string(declared.size()) +
                                  " argument(s), got " + std::to_string(arguments.size()));
            return Call<T, R, std::decay_t<Args>...>(object, method, arguments, declared, where,
                                                     std::index_sequence_for<Args...>());
        };
        Add(std::move(member));
    }

    void AddConstant(std::string name, const any_value_t& value, std::string description,
                     uint32_t flags) {
        MemberDefinition member = Member(MemberKind::kConstant, std::move(name), value.type_name(),
                                         {}, std::move(description), flags);
        member.value = value;
        Add(std::move(member));
    }

    const std::string& GetName() const { return name_; }
    const std::string& GetDescription() const { return description_; }
    const std::string& GetNamespace() const { return namespace_; }
    uint32_t GetNamespaceFlags() const { return namespaceFlags_; }
    uint32_t GetObjectFlags() const { return objectFlags_; }
    // The run-time type name of the bound class; empty when none is bound.
    const std::string& GetBoundTypeName() const { return boundTypeName_; }
    const std::vector<MemberDefinition>& GetMembers() const { return members_; }
    // Null when the definition has no member of that name.
    const MemberDefinition* FindMember(std::string_view name) const;

    // A new object of the bound class in `context`; null when no class is bound.
    ScriptObjectRef CreateObject(const ScriptContextHdl& context) const;

  private:
    static MemberDefinition Member(MemberKind kind, std::string name, std::string typeName,
                                   std::vector<ScriptParameter> parameters, std::string description,
                                   uint32_t flags) {
        MemberDefinition member;
        member.kind = kind;
        member.name = std::move(name);
        member.typeName = std::move(typeName);
        member.parameters = std::move(parameters);
        member.description = std::move(description);
        member.flags = flags;
        return member;
    }
    void Add(MemberDefinition member) { members_.push_back(std::move(member)); }

    template <class T>
    static T& Self(ScriptObjectBase& object, const std::string& className) {
        auto* self = dynamic_cast<T*>(&object);
        if (!self) throw ScriptError("the object is not a " + className);
        return *self;
    }

    template <class T, class R, class... Args, class Method, size_t... I>
    static any_value_t Call(ScriptObjectBase& object, Method method, const array_t& arguments,
                            const std::vector<ScriptParameter>& declared, const std::string& where,
                            std::index_sequence<I...>) {
        // Every argument is converted before the member runs.
        std::tuple<Args...> converted{ScriptArgument<Args>::From(
            arguments[I],
            where + " argument " + std::to_string(I + 1) + " (" + declared[I].name + ")")...};
        T& self = Self<T>(object, where);
        if constexpr (std::is_void_v<R>) {
            std::apply([&](auto&... a) { (self.*method)(a...); }, converted);
            return any_value_t();
        } else {
            return any_value_t(
                std::apply([&](auto&... a) { return (self.*method)(a...); }, converted));
        }
    }

    std::string name_;
    std::string description_;
    std::string namespace_;
    uint32_t namespaceFlags_ = 0;
    uint32_t objectFlags_ = 0;
    std::string boundTypeName_;
    std::function<ScriptObjectBase*()> make_;
    std::vector<MemberDefinition> members_;
};

}  // namespace oxuscripting
