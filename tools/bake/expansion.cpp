/*
 * Expands templates, loops, conditions and `{...}` expressions in an element tree into plain
 * elements. The expander walks the children in document order: directives change the current scope
 * or expand their own children, a template's name expands its body, and other elements are copied
 * with their values filled in. Names are looked up through a chain of scopes, from the innermost
 * outwards. Limits on nesting, repeats and elements stop content that would grow without end.
 */
#include "expansion.h"

#include "path.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

// Looks in the scope itself, then in its includes in the order they were added, so the first to
// know the name wins. Parents of an included scope are not searched.
const Value* Scope::ownValue(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end())
        return &found->second;
    for (const ScopeView& included : includes_)
        if (const Value* value = included->ownValue(name))
            return value;
    return nullptr;
}

const Template* Scope::ownTemplate(std::string_view name) const {
    if (const auto found = templates_.find(name); found != templates_.end())
        return &found->second;
    for (const ScopeView& included : includes_)
        if (const Template* definition = included->ownTemplate(name))
            return definition;
    return nullptr;
}

std::optional<Value> Scope::value(std::string_view name) const {
    // The nearest scope wins, and its includes come before its parent, so an inner `<let>` hides
    // an outer one of the same name.
    for (const Scope* scope = this; scope; scope = scope->parent_.get())
        if (const Value* value = scope->ownValue(name))
            return *value;
    return std::nullopt;
}

// Uses the same search order as `value`, but returns a pointer into the scope that holds the
// template.
const Template* Scope::findTemplate(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->parent_.get())
        if (const Template* definition = scope->ownTemplate(name))
            return definition;
    return nullptr;
}

namespace {

using Elements = std::vector<Element>;

// Limits for content that would not end or would fill memory. `mostElements` counts the elements
// copied during one `expand`.
constexpr std::size_t mostNestedCalls = 64;
constexpr long long mostRepeats = 10000;
constexpr std::size_t mostElements = 1000000;

/// A range `a..b` of whole numbers, both ends included.
std::optional<std::pair<long long, long long>> rangeOf(const std::string& text) {
    // Text without dots, or with something other than numbers around them, gives nothing, and
    // `loop` then reads it as a list. `3..1` is a valid range that runs down.
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos)
        return std::nullopt;
    const std::optional<double> first = toNumber(text.substr(0, dots));
    const std::optional<double> last = toNumber(text.substr(dots + 2));
    if (!first || !last)
        return std::nullopt;
    return std::pair{std::llround(*first), std::llround(*last)};
}

// `calls_` and `made_` carry over from element to element, so one expander serves one tree. It
// refers to the include hook, which must outlive it.
class Expander {
public:
    explicit Expander(const IncludeHook& includes) : includes_(includes) {}

    // All children share the scope given, so a `<let>` or `<template>` is visible to the siblings
    // after it. Callers pass a new scope where such names must not leak out.
    void children(const Elements& from, const ScopePtr& scope, Elements& out, const Elements* content) {
        for (const Element& child : from)
            one(child, scope, out, content);
    }

private:
    Value interpolated(const Element& at, const std::string& text, const Scope& scope) {
        // An expression knows nothing of files, so its error is thrown again with the element's
        // place and the whole text.
        try {
            return interpolate(text, [&](std::string_view name) { return scope.value(name); });
        } catch (const ExpressionError& error) {
            at.fail(std::string(error.what()) + " in '" + text + "'");
        }
    }

    std::string attribute(const Element& at, std::string_view name, const Scope& scope) {
        const std::string* text = at.find(name);
        if (!text)
            at.fail("<" + at.name + "> needs '" + std::string(name) + "'");
        return toText(interpolated(at, *text, scope));
    }

    // Built-in names are tested before templates, so a template called `for` is never reached.
    // Templates come before the plain copy and so can stand in for any other element.
    void one(const Element& element, const ScopePtr& scope, Elements& out, const Elements* content) {
        if (element.isText())
            return out.push_back(plainText(element, *scope));
        if (element.name == "let")
            return let(element, *scope);
        if (element.name == "template")
            return define(element, scope);
        if (element.name == "include")
            return scope->include(includes_(element));
        if (element.name == "content") {
            // The content was expanded by `call` already and is inserted as it is. Outside a
            // template there is none and the element vanishes.
            if (content)
                out.insert(out.end(), content->begin(), content->end());
            return;
        }
        if (element.name == "for")
            return loop(element, scope, out, content);
        if (element.name == "along")
            return along(element, scope, out, content);
        if (element.name == "if") {
            // The children get a scope of their own, so a `<let>` inside an `<if>` ends with it.
            if (isTrue(interpolated(element, attribute(element, "test", *scope), *scope)))
                children(element.children, std::make_shared<Scope>(scope), out, content);
            return;
        }
        if (const Template* definition = scope->findTemplate(element.name))
            return call(element, *definition, scope, out, content);
        out.push_back(copy(element, scope, content));
    }

    Element plainText(const Element& text, const Scope& scope) {
        Element out = text;
        out.text = toText(interpolated(text, text.text, scope));
        return out;
    }

    // Copies an ordinary element with its attributes filled in and its children expanded. Inside a
    // template it also records the call to blame.
    Element copy(const Element& element, const ScopePtr& scope, const Elements* content) {
        if (++made_ > mostElements)
            element.fail("the file expands to more than " + std::to_string(mostElements) + " elements");
        Element out{.name = element.name, .origin = element.origin};
        if (!calls_.empty())
            out.origin.via = calls_.back();
        for (const Attribute& a : element.attributes)
            out.attributes.push_back({a.name, toText(interpolated(element, a.value, *scope))});
        // Style sheets use braces of their own.
        if (element.name == "style")
            out.children = element.children;
        else
            children(element.children, std::make_shared<Scope>(scope), out.children, content);
        return out;
    }

    void let(const Element& element, Scope& scope) {
        // Attributes are set one after another, so a later one can use an earlier one of the same
        // `<let>`.
        for (const Attribute& a : element.attributes)
            scope.let(a.name, interpolated(element, a.value, scope));
    }

    // Stores the body unexpanded. In `params`, a name alone is required, while `size=3` has the
    // default `3`, kept as text and evaluated at each call.
    void define(const Element& element, const ScopePtr& scope) {
        // The scope is held weakly, because it owns the template and a strong pointer back would
        // keep both alive for good.
        Template definition{.definition = element, .scope = scope};
        for (const std::string& parameter : splitList(element.get("params"))) {
            const std::size_t equals = parameter.find('=');
            if (equals == std::string::npos)
                definition.parameters.emplace_back(parameter, std::nullopt);
            else
                definition.parameters.emplace_back(parameter.substr(0, equals), parameter.substr(equals + 1));
        }
        scope->define(attribute(element, "name", *scope), std::move(definition));
    }

    void call(const Element& element, const Template& definition, const ScopePtr& scope, Elements& out,
              const Elements* outerContent) {
        // The parent is the scope where the template was defined, not the caller's, so the body
        // sees the caller's values only through parameters and content.
        auto inner = std::make_shared<Scope>(definition.scope.lock());
        for (const Attribute& a : element.attributes)
            if (std::ranges::find(definition.parameters, a.name, [](const auto& p) { return p.first; }) ==
                definition.parameters.end())
                element.fail("<" + element.name + "> has no parameter '" + a.name + "'");
        // Arguments are evaluated in the caller's scope, but defaults in the new one, so a default
        // can use parameters listed before it.
        for (const auto& [name, fallback] : definition.parameters) {
            if (element.find(name))
                inner->let(name, interpolated(element, *element.find(name), *scope));
            else if (fallback)
                inner->let(name, interpolated(definition.definition, *fallback, *inner));
            else
                element.fail("<" + element.name + "> needs '" + name + "'");
        }
        Elements content;
        // Expanded in the caller's scope, and before this call joins `calls_`, so the content is
        // not blamed on it. Passing `outerContent` lets a template hand its own `<content>` on to
        // another template.
        children(element.children, std::make_shared<Scope>(scope), content, outerContent);
        if (calls_.size() >= mostNestedCalls)
            element.fail("templates call each other without end");
        // What the template makes is blamed on its own lines, and on the outermost call that made it.
        calls_.push_back(calls_.empty() ? std::make_shared<const std::string>(element.origin.text()) : calls_.back());
        children(definition.definition.children, inner, out, &content);
        calls_.pop_back();
    }

    // The first attribute other than `index` names the variable. `<for n="3..1" index="i">` runs
    // with n 3, 2, 1 and i 1, 2, 3. Numbers from a range are numeric values, items of a list are
    // text.
    void loop(const Element& element, const ScopePtr& scope, Elements& out, const Elements* content) {
        const std::string index = element.get("index");
        const auto variable =
            std::ranges::find_if(element.attributes, [](const Attribute& a) { return a.name != "index"; });
        if (variable == element.attributes.end())
            element.fail("<for> names no variable");
        const std::string values = attribute(element, variable->name, *scope);
        std::vector<Value> items;
        if (const auto range = rangeOf(values)) {
            // Both ends are included, so the count is the difference plus one: `1..10000` is just
            // allowed and `0..10000` fails.
            if (std::abs(range->second - range->first) >= mostRepeats)
                element.fail("<for> repeats at most " + std::to_string(mostRepeats) + " times");
            const long long step = range->first <= range->second ? 1 : -1;
            for (long long n = range->first; n != range->second + step; n += step)
                items.emplace_back(static_cast<double>(n));
        } else {
            for (const std::string& item : splitList(values))
                items.emplace_back(item);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A new scope for each round, so nothing set in one is seen in the next.
            auto inner = std::make_shared<Scope>(scope);
            inner->let(variable->name, items[i]);
            if (!index.empty())
                inner->let(index, static_cast<double>(i + 1));
            children(element.children, inner, out, content);
        }
    }

    // Repeats the children at points on a path, with position, angle, share, number and count as
    // variables. With `as="p"` they are called `p.x`, `p.y` and so on, which keeps nested loops
    // apart.
    void along(const Element& element, const ScopePtr& scope, Elements& out, const Elements* content) {
        Path path;
        try {
            path = Path::parse(attribute(element, "path", *scope));
        } catch (const std::invalid_argument& error) {
            element.fail(error.what());
        }
        const std::vector<double> shares = sharesAlong(element, path, *scope);
        const std::string prefix = element.find("as") ? attribute(element, "as", *scope) + "." : "";
        for (std::size_t i = 0; i < shares.size(); ++i) {
            auto inner = std::make_shared<Scope>(scope);
            const runtime::Point point = path.at(shares[i]);
            inner->let(prefix + "x", point.x);
            inner->let(prefix + "y", point.y);
            inner->let(prefix + "angle", path.angleAt(shares[i]));
            inner->let(prefix + "t", shares[i]);
            inner->let(prefix + "i", static_cast<double>(i + 1));
            inner->let(prefix + "n", static_cast<double>(shares.size()));
            children(element.children, inner, out, content);
        }
    }

    /// Evenly spaced from end to end by `count`, or every `step` from the start.
    std::vector<double> sharesAlong(const Element& element, const Path& path, const Scope& scope) {
        constexpr double most = 10000;
        std::vector<double> shares;
        if (element.find("count")) {
            const std::optional<double> count = toNumber(attribute(element, "count", scope));
            if (!count || *count < 1 || *count > most)
                element.fail("'count' must be a number from 1 to 10000");
            const auto n = static_cast<int>(*count);
            // A count of 5 gives 0, 0.25, 0.5, 0.75 and 1. A count of 1 gives the start, as the
            // division would be by zero.
            for (int i = 0; i < n; ++i)
                shares.push_back(n == 1 ? 0 : static_cast<double>(i) / (n - 1));
            return shares;
        }
        const std::optional<double> step = toNumber(attribute(element, "step", scope));
        if (!step || *step <= 0 || path.length() / *step > most)
            element.fail("'step' must be a positive number, and not too small for the path");
        // The small margin keeps a point at the very end when rounding pushes the sum just past
        // it. Length 100 with step 40 gives shares 0, 0.4 and 0.8; a path without length gives 0
        // instead of dividing by it.
        for (double distance = 0; distance <= path.length() + 1e-9; distance += *step)
            shares.push_back(path.length() > 0 ? distance / path.length() : 0);
        return shares;
    }

    const IncludeHook& includes_;
    std::vector<std::shared_ptr<const std::string>> calls_;
    std::size_t made_ = 0;
};

} // namespace

Element expand(const Element& root, const ScopePtr& scope, const IncludeHook& includes) {
    // The root's own attributes are copied without filling in expressions. Its children expand
    // directly in `scope`, so the values and templates they define stay there for the caller.
    Element out{.name = root.name, .attributes = root.attributes, .origin = root.origin};
    Expander(includes).children(root.children, scope, out.children, nullptr);
    return out;
}

} // namespace bake
