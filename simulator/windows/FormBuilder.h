#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;

// Small helpers that place the window design's controls at pixel positions inside a container, each
// under its component name.

inline constexpr int EditHeight = 21;

// The window font: "MS Sans Serif" 8 points, drawn with Liberation Sans at 11 pixels.
QFont WindowFont();
// A smaller font by its point size at 96 dpi (6 points = 8 pixels).
QFont SmallFont(int pixelSize);

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                       int height);
QCheckBox* AddCheckBox(QWidget* parent, const QString& name, const QString& text, int x, int y);
QListWidget* AddListBox(QWidget* parent, const QString& name, int x, int y, int width, int height);
// A check list box whose items wrap left to right in the given number of columns.
QListWidget* AddCheckListBox(QWidget* parent, const QString& name, int x, int y, int width, int height,
                             int columns, const QStringList& items);
// Gives `count` items of a one-row list an equal share of the list's inside width, taken from the list's
// own geometry: its viewport has no width of its own until the window is laid out.
void ShareListRow(QListWidget* list, int count);

// Places the choices of a radio group side by side, each choiceWidth wide, inside the box's frame below
// its title, and makes the box just tall enough for them where its height does not suffice.
void PlaceChoicesInRow(QGroupBox* box, const QList<QAbstractButton*>& choices, int choiceWidth);

struct HeaderSection {
    QString text;
    int width;
};
// A flat stand-alone header with fixed sections that cannot be moved or resized.
QHeaderView* AddHeader(QWidget* parent, const QString& name, int x, int y, int width, int height,
                       const std::vector<HeaderSection>& sections);
std::vector<int> SectionWidths(const QHeaderView* header);

// Places controls of one row from left to right, each caption right before its control and linked to
// it as the control's buddy (the editor enables a control together with its caption).
class RowPlacer {
public:
    RowPlacer(QWidget* parent, int y, int x = 4) : parent_(parent), y_(y), x_(x) {}
    QLabel* caption(const QString& text, QWidget* buddy = nullptr);
    void place(QWidget* control, int width, int height = EditHeight);
    // A control with its caption before it; returns the caption.
    QLabel* field(const QString& text, QWidget* control, int width, int height = EditHeight);
    void skip(int pixels) { x_ += pixels; }
    int x() const { return x_; }

private:
    QWidget* parent_;
    int y_;
    int x_;
};

// A control enabled or shown together with the captions that name it as their buddy.
void EnableWithCaption(QWidget* control, bool enabled);
void ShowWithCaption(QWidget* control, bool visible);

QSpinBox* NewSpinEdit(QWidget* parent, const QString& name, int minimum, int maximum);
QComboBox* NewDropDownList(QWidget* parent, const QString& name, const QStringList& items = {});
QLineEdit* NewEdit(QWidget* parent, const QString& name);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text);
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& text);
