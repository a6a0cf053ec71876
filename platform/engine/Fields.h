// Serialized fields: each component or settings class declares its fields once,
//   static void DeclareFields(Fields<Door>& f) { f("_speed", &Door::_speed).Min(0); }
// and the scene loader, the resource loader and the defaults all come from it.
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

using Json = nlohmann::json;

// Bad content: the message names the file, the object, the component and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value comes from, for messages and for resolving object references.
struct ReadContext {
    std::string file;
    std::string object;
    std::string component;
    std::string field;
    const std::unordered_map<long long, HandleId>* objectIds = nullptr;

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view what) const;
    void Warn(std::string_view what) const;
    // An object id (or null) from the same file; unknown ids fail.
    GameObject* ResolveObject(const Json& value) const;
};

// A reference to an object template file, "Templates/Player" for content/Templates/Player.json.
struct Prefab {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const Prefab&) const = default;
};

template <class T>
class Fields;

template <class T>
concept HasFields = requires(Fields<T>& f) { T::DeclareFields(f); };

// Optional table of names for an enum read from text: specialise with
//   static constexpr std::pair<std::string_view, E> values[] = {...};
template <class E>
struct EnumNames;

template <class E>
concept HasEnumNames = requires { EnumNames<E>::values; };

// Asset types (clips, sounds, materials...) provide `static std::shared_ptr<const A> LoadAsset(std::string_view)`,
// or a shared_ptr<A> for assets that may be changed where they are used.
template <class A>
concept LoadableAsset = requires(std::string_view name) {
    { std::remove_const_t<A>::LoadAsset(name) } -> std::convertible_to<std::shared_ptr<A>>;
};

template <class T, class Enable = void>
struct FieldReader;

struct FieldRange {
    std::optional<double> min, max;
};

struct FieldInfo {
    std::string name;
    std::function<void(void*, const Json&, const ReadContext&)> read;
    std::shared_ptr<FieldRange> range = std::make_shared<FieldRange>();
    std::string unit;

    FieldInfo& Min(double v) {
        range->min = v;
        return *this;
    }
    FieldInfo& Max(double v) {
        range->max = v;
        return *this;
    }
    FieldInfo& Unit(std::string u) {
        unit = std::move(u);
        return *this;
    }
};

// Reads every key of `values` into `object`; an unknown key fails with `unknown` as the reason.
void ReadFields(void* object, const std::vector<FieldInfo>& fields, const Json& values, ReadContext context,
                std::string_view unknown = "unknown field");

template <class T>
class Fields {
public:
    template <class M>
    FieldInfo& operator()(std::string_view name, M T::*member) {
        FieldInfo& info = _list.emplace_back();
        info.name = std::string(name);
        info.read = [member, range = info.range](void* object, const Json& value, const ReadContext& ctx) {
            M parsed{};
            FieldReader<M>::Read(value, parsed, ctx);
            if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) {
                double v = static_cast<double>(parsed);
                if ((range->min && v < *range->min) || (range->max && v > *range->max)) {
                    ctx.Warn("value " + std::to_string(v) + " is out of range; the default is kept");
                    return;
                }
            }
            static_cast<T*>(object)->*member = std::move(parsed);
        };
        return info;
    }

    // The fields a base class declares, read into the same object.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Fields<Base> base;
        Base::DeclareFields(base);
        for (FieldInfo& info : base.list()) {
            auto read = info.read;
            info.read = [read](void* object, const Json& value, const ReadContext& ctx) {
                read(static_cast<Base*>(static_cast<T*>(object)), value, ctx);
            };
            _list.push_back(std::move(info));
        }
    }

    std::vector<FieldInfo>& list() { return _list; }

private:
    std::vector<FieldInfo> _list;
};

// The declared fields of T, built once.
template <class T>
const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        Fields<T> f;
        if constexpr (HasFields<T>) T::DeclareFields(f);
        return std::move(f.list());
    }();
    return fields;
}

// ------------------------------------------------------------------ readers

template <>
struct FieldReader<bool> {
    static void Read(const Json& j, bool& out, const ReadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, const ReadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        if (j.is_number_unsigned() && j.get<unsigned long long>() > std::numeric_limits<long long>::max())
            ctx.Fail("number out of range");
        auto v = j.get<long long>();
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()))
            ctx.Fail("number out of range");
        out = static_cast<T>(v);
    }
};

// A JSON number as T; one beyond what T holds (1e300 for a float) fails instead of reading as infinity.
template <class T>
T ReadNumber(const Json& j, const ReadContext& ctx, std::string_view expected) {
    if (!j.is_number()) ctx.Fail(expected);
    const double v = j.get<double>();
    if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max()))) ctx.Fail("number out of range");
    return static_cast<T>(v);
}

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& out, const ReadContext& ctx) { out = ReadNumber<T>(j, ctx, "expected a number"); }
};

template <>
struct FieldReader<std::string> {
    static void Read(const Json& j, std::string& out, const ReadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        out = j.get<std::string>();
    }
};

// Null, or a value of T.
template <class T>
struct FieldReader<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& out, const ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T value{};
        FieldReader<T>::Read(j, value, ctx);
        out = std::move(value);
    }
};

template <>
struct FieldReader<Json> {
    static void Read(const Json& j, Json& out, const ReadContext&) { out = j; }
};

template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, const ReadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<long long>());
            return;
        }
        if constexpr (HasEnumNames<E>) {
            if (j.is_string()) {
                auto name = j.get<std::string>();
                for (auto& [n, v] : EnumNames<E>::values)
                    if (n == name) {
                        out = v;
                        return;
                    }
                ctx.Fail("unknown value '" + name + "'");
            }
        }
        ctx.Fail("expected a whole number or a value name");
    }
};

void ReadFloats(const Json& j, float* out, size_t count, const ReadContext& ctx);

template <>
struct FieldReader<Vec2> {
    static void Read(const Json& j, Vec2& out, const ReadContext& ctx) { ReadFloats(j, &out.x, 2, ctx); }
};

template <>
struct FieldReader<Vec3> {
    static void Read(const Json& j, Vec3& out, const ReadContext& ctx) { ReadFloats(j, &out.x, 3, ctx); }
};

// Three Euler angles in degrees, or four quaternion components.
template <>
struct FieldReader<Quat> {
    static void Read(const Json& j, Quat& out, const ReadContext& ctx);
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldReader<Color> {
    static void Read(const Json& j, Color& out, const ReadContext& ctx);
};

template <>
struct FieldReader<Prefab> {
    static void Read(const Json& j, Prefab& out, const ReadContext& ctx);
};

template <class T>
struct FieldReader<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, const ReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.reserve(j.size());
        ReadContext item = ctx;
        for (size_t i = 0; i < j.size(); ++i) {
            item.field = ctx.field + "[" + std::to_string(i) + "]";
            T value{};
            FieldReader<T>::Read(j[i], value, item);
            out.push_back(std::move(value));
        }
    }
};

// An object of named values: {"_Fade": 5, "_Cutoff": 0.5}.
template <class T>
struct FieldReader<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& out, const ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object of named values");
        out.clear();
        ReadContext item = ctx;
        for (auto& [name, value] : j.items()) {
            item.field = ctx.field + "." + name;
            FieldReader<T>::Read(value, out[name], item);
        }
    }
};

template <>
struct FieldReader<Handle<GameObject>> {
    static void Read(const Json& j, Handle<GameObject>& out, const ReadContext& ctx) {
        out = Handle<GameObject>(ctx.ResolveObject(j));
    }
};

// A component reference is the id of the object that carries it.
template <class T>
struct FieldReader<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Json& j, Handle<T>& out, const ReadContext& ctx) {
        GameObject* object = ctx.ResolveObject(j);
        if (!object) {
            out = {};
            return;
        }
        T* c = object->GetComponent<T>();
        if (!c) ctx.Fail("object '" + object->name() + "' has no " + ShortTypeName(typeid(T)));
        out = Handle<T>(c);
    }
};

template <class T>
struct FieldReader<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Component, T>>> {
    static void Read(const Json& j, T& out, const ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object");
        ReadContext inner = ctx;
        ReadFields(&out, FieldsOf<T>(), j, inner);
    }
};

template <class A>
struct FieldReader<std::shared_ptr<A>, std::enable_if_t<LoadableAsset<A>>> {
    static void Read(const Json& j, std::shared_ptr<A>& out, const ReadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an asset name");
        out = std::remove_const_t<A>::LoadAsset(j.get<std::string>());
        if (!out) ctx.Fail("no asset named '" + j.get<std::string>() + "'");
    }
};

}  // namespace engine
