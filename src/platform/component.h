#pragma once

#include "persistent.h"

#include <string>
#include <vector>

namespace tarvelo {

// A component with an optional owner. The owner destroys what it owns when it
// is destroyed; a component destroyed first leaves its owner's list, so nothing
// is freed twice.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A sub-component is part of its owner: its settings are reached through the owner.
    bool IsSubComponent() const { return subComponent_; }
    void SetSubComponent(bool value) { subComponent_ = value; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    TComponent* FindComponent(const std::string& name) const;

    // Destroys every owned component, the most recently inserted first.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    bool subComponent_ = false;
};

} // namespace tarvelo
