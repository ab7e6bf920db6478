#pragma once

#include "element.h"
#include "expressions.h"

#include <functional>
#include <map>
#include <memory>

namespace bake {

class Scope;
using ScopePtr = std::shared_ptr<Scope>;
using ScopeView = std::shared_ptr<const Scope>;

struct Template {
    /// Each parameter with its default, if it has one.
    std::vector<std::pair<std::string, std::optional<std::string>>> parameters;
    Element definition;
    /// Where it was defined: its body sees the values that were there. The scope holds the template, so this
    /// must not hold the scope; it lives as long as anything that can find the template.
    std::weak_ptr<const Scope> scope;
};

/// The values and templates that hold at one place in a file.
class Scope {
public:
    explicit Scope(ScopeView parent = nullptr) : parent_(std::move(parent)) {}

    void let(const std::string& name, Value value) { values_[name] = std::move(value); }
    void define(const std::string& name, Template definition) { templates_[name] = std::move(definition); }
    /// What an included file said at its top is seen after this scope's own names.
    void include(ScopeView included) { includes_.push_back(std::move(included)); }

    std::optional<Value> value(std::string_view name) const;
    const Template* findTemplate(std::string_view name) const;

private:
    const Value* ownValue(std::string_view name) const;
    const Template* ownTemplate(std::string_view name) const;

    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Template, std::less<>> templates_;
    std::vector<ScopeView> includes_;
    ScopeView parent_;
};

/// Gives the scope of the file that an `<include>` names.
using IncludeHook = std::function<ScopeView(const Element& include)>;

/// Expands `let`, `template`, `for`, `along`, `if`, template calls and the braces in attributes and texts.
/// The root's own attributes are kept as they are; `scope` ends up with what its top level said.
Element expand(const Element& root, const ScopePtr& scope, const IncludeHook& includes);

} // namespace bake
