#pragma once

#include <QLabel>

#include <functional>

namespace tarvelo {

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

// One panel of a status bar. It is a label, so assistive technology reads its
// text like any other.
class TStatusPanel : public QLabel {
    Q_OBJECT
public:
    // A new panel is left-aligned, 50 pixels wide and empty. cambiato runs
    // after the width changes, so that the bar can lay its panels out again.
    TStatusPanel(QWidget* bar, std::function<void()> cambiato);

    int Width() const { return width_; } // pixels
    void SetWidth(int pixels);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

private:
    int width_ = 50;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    std::function<void()> cambiato_;
};

} // namespace tarvelo
