#include "platform/UiObject.h"

#include <algorithm>

namespace platform {

UiObject::UiObject(std::string name_) : name(std::move(name_)) {}

UiObject& UiObject::AddChild(std::string childName) {
    children_.push_back(std::make_unique<UiObject>(std::move(childName)));
    UiObject& child = *children_.back();
    child.parent_ = this;
    if (auto& names = Root().index_) {
        auto [it, added] = names->emplace(child.name, &child);
        if (!added) it->second = nullptr;
    }
    return child;
}

void UiObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::rotate(it, it + 1, siblings.end());
}

void UiObject::SetParent(UiObject& newParent) {
    if (parent_ == &newParent) return;
    for (const UiObject* a = &newParent; a; a = a->parent_)
        if (a == this) return;  // would make a cycle
    std::unique_ptr<UiObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    }
    if (!self) return;  // a root object owns itself elsewhere
    // Moved to another tree, it leaves both trees' names.
    UiObject& oldRoot = Root();
    if (&oldRoot != &newParent.Root()) {
        oldRoot.index_.reset();
        newParent.Root().index_.reset();
    }
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
}

int UiObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

bool UiObject::Press() {
    if (!ActiveInHierarchy() || !interactable) return false;
    const auto actions = onClick;  // a copy: an action may rebind the button
    if (actions.empty()) return false;
    const UiObject* root = this;
    while (root->parent_) root = root->parent_;
    const auto pressed = root->onButtonPressed;  // a copy too, taken before the actions run
    for (const auto& action : actions) action();
    if (pressed) pressed();
    return true;
}

bool UiObject::ActiveInHierarchy() const {
    for (const UiObject* o = this; o; o = o->parent_)
        if (!o->activeSelf) return false;
    return true;
}

float UiObject::EffectiveAlpha() const {
    float a = 1;
    for (const UiObject* o = this; o; o = o->parent_) a *= o->groupAlpha;
    return a;
}

UiObject& UiObject::Root() {
    UiObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
}

namespace {
void IndexNames(UiObject& o, std::unordered_map<std::string, UiObject*>& names) {
    auto [it, added] = names.emplace(o.name, &o);
    if (!added) it->second = nullptr;
    for (const auto& c : o.children()) IndexNames(*c, names);
}
}  // namespace

std::unordered_map<std::string, UiObject*>& UiObject::Names() {
    if (!index_) {
        index_ = std::make_unique<std::unordered_map<std::string, UiObject*>>();
        IndexNames(*this, *index_);
    }
    return *index_;
}

UiObject* UiObject::Find(const std::string& childName) {
    auto& names = Root().Names();
    auto it = names.find(childName);
    if (it == names.end()) return nullptr;
    if (!it->second) return Search(childName);
    // A name of its own in the tree: below this object, or not below it at all.
    for (const UiObject* o = it->second; o; o = o->parent_)
        if (o == this) return it->second;
    return nullptr;
}

bool UiObject::Unique(const std::string& objectName) {
    auto& names = Root().Names();
    auto it = names.find(objectName);
    return it != names.end() && it->second;
}

UiObject* UiObject::Search(const std::string& childName) {
    if (name == childName) return this;
    for (auto& c : children_)
        if (UiObject* hit = c->Search(childName)) return hit;
    return nullptr;
}

void UiObject::WorldCenter(float& x, float& y) const {
    x = 0;
    y = 0;
    for (const UiObject* o = this; o; o = o->parent_) {
        x += o->rect.x;
        y += o->rect.y;
    }
}

namespace {

// The length in bytes of the code point that starts at `at`.
size_t CodePointBytes(const std::string& s, size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    const size_t expected = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
    size_t len = 1;
    while (len < expected && at + len < s.size() && (static_cast<unsigned char>(s[at + len]) & 0xC0) == 0x80) ++len;
    return len;
}

}  // namespace

int Utf8Length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += CodePointBytes(s, i)) ++n;
    return n;
}

std::string Utf8Clipped(const std::string& s, int count) {
    size_t end = 0;
    for (int n = 0; n < count && end < s.size(); ++n) end += CodePointBytes(s, end);
    return end < s.size() ? s.substr(0, end) + "..." : s;
}

void UiObject::AppendInput(const std::string& utf8) {
    // Add whole code points while the limit allows.
    int length = Utf8Length(text);
    for (size_t i = 0; i < utf8.size();) {
        if (characterLimit > 0 && length >= characterLimit) return;
        const size_t len = CodePointBytes(utf8, i);
        text.append(utf8, i, len);
        ++length;
        i += len;
    }
}

void UiObject::BackspaceInput() {
    // The last code point as the count reads it from the start.
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += CodePointBytes(text, i)) last = i;
    text.resize(last);
}

}  // namespace platform
