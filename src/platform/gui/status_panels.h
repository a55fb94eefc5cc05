#pragma once

#include "status_panel.h"

#include <functional>
#include <vector>

namespace tarvelo {

// The ordered panels of a status bar, indexed from 0. The bar's widget owns
// the panels; this list keeps their order.
class TStatusPanels {
public:
    // cambiato runs after the list or a panel's width changes.
    TStatusPanels(QWidget* bar, std::function<void()> cambiato);

    TStatusPanels(const TStatusPanels&) = delete;
    TStatusPanels& operator=(const TStatusPanels&) = delete;

    int Count() const { return static_cast<int>(panels_.size()); }

    // Throws std::out_of_range for an index outside 0 .. Count() - 1.
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }

    // Appends a new panel and returns it.
    TStatusPanel* Add();
    // Removes and destroys the panel at index; the later ones move down one.
    void Delete(int index);

private:
    QWidget* bar_;
    std::function<void()> cambiato_;
    std::vector<TStatusPanel*> panels_;
};

} // namespace tarvelo
