/*
 * Keeps the order of panels that the bar's widget owns, and calls back after each addition or
 * removal so that the bar can lay them out again.
 */
#include "status_panels.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace tarvelo {

TStatusPanels::TStatusPanels(QWidget* bar, std::function<void()> cambiato)
    : bar_(bar), cambiato_(std::move(cambiato))
{
}

TStatusPanel* TStatusPanels::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("Indice di pannello fuori dai limiti: " + std::to_string(index));
    return panels_[static_cast<std::size_t>(index)];
}

TStatusPanel* TStatusPanels::Add()
{
    // The bar's widget takes the panel as its child and destroys it with itself.
    auto panel = std::make_unique<TStatusPanel>(bar_, cambiato_);
    // Listed before the release below: if push_back throws, the unique_ptr still destroys the
    // panel.
    panels_.push_back(panel.get());
    panel.release()->show();
    if (cambiato_)
        cambiato_();
    return panels_.back();
}

void TStatusPanels::Delete(int index)
{
    // Items() throws on a bad index before anything changes. The panel leaves the list before it
    // is destroyed, so the callback meets no dangling pointer.
    std::unique_ptr<TStatusPanel> panel(Items(index));
    panels_.erase(panels_.begin() + index);
    panel.reset();
    if (cambiato_)
        cambiato_();
}

} // namespace tarvelo
