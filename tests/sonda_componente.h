#pragma once

#include "platform/component.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvelo::prove {

// A component that writes its name into a shared list when it is destroyed.
class Sonda : public TComponent {
public:
    Sonda(TComponent* owner, std::string nome, std::vector<std::string>& distrutti)
        : TComponent(owner), distrutti_(distrutti)
    {
        SetName(std::move(nome));
    }
    ~Sonda() override { distrutti_.push_back(Name()); }

private:
    std::vector<std::string>& distrutti_;
};

} // namespace tarvelo::prove
