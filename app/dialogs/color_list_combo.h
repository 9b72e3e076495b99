#pragma once
// A drop-down list of colours with their names: the system colours of the current palette
// (grouped under a heading), the standard colours, and any other colour it was given
// (listed as a custom colour under its hexadecimal code).

#include <QColor>
#include <QComboBox>

class ColorListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ColorListCombo(QWidget* parent = nullptr);

    // Selects the colour's entry, adding it as a custom colour when the list lacks it.
    void setColor(const QColor& color);
    QColor color() const;

signals:
    void colorChanged(const QColor& color);

private:
    void addHeading(const QString& text);
    void addColor(const QString& name, const QColor& color);
    bool hasCustomHeading_ = false;
};
