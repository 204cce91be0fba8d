#include "grafikon/windows/PrintToBitmapDialog.h"

#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/windows/TimeCellDelegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>

namespace grafikon {

namespace {

QSpinBox* Spin(QWidget* parent, int lo, int hi, int step = 1) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(lo, hi);
    spin->setSingleStep(step);
    return spin;
}

// A time field's text with the hour's missing digit as a leading blank, as the time conversion reads it.
QString ShownTime(const QLineEdit* edit) {
    return MaskedTimeText(edit->displayText(), TimeFieldBlank);
}

} // namespace

PrintToBitmapDialog::PrintToBitmapDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Tisk do bitmapy"));
    build();
}

void PrintToBitmapDialog::build() {
    auto* grid = new QGridLayout(this);
    int row = 0;
    const auto add = [&](const QString& caption, QWidget* w) {
        auto* label = new QLabel(caption, this);
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row++, 1, 1, 2);
        return label;
    };
    SpinEdit1 = Spin(this, 1, 30);
    add(QStringLiteral("Počet vrstev grafikonu:"), SpinEdit1);
    SpinEdit2 = Spin(this, 0, 60);
    add(QStringLiteral("Velikost překryvu pro rozdělení (min):"), SpinEdit2);
    SpinEdit3 = Spin(this, 50, 525, 25);
    add(QStringLiteral("Měřítko (%):"), SpinEdit3);

    auto* time = new QGroupBox(QStringLiteral("Časový rozsah"), this);
    auto* timeGrid = new QGridLayout(time);
    RadioButton1 = new QRadioButton(QStringLiteral("Vše"), time);
    RadioButton2 = new QRadioButton(QStringLiteral("Od:"), time);
    MaskEdit1 = new QLineEdit(time);
    MaskEdit2 = new QLineEdit(time);
    for (QLineEdit* edit : {MaskEdit1, MaskEdit2}) {
        edit->setInputMask(TimeFieldMask);
        edit->installEventFilter(this);
    }
    timeGrid->addWidget(RadioButton1, 0, 0);
    timeGrid->addWidget(RadioButton2, 1, 0);
    timeGrid->addWidget(MaskEdit1, 1, 1);
    timeGrid->addWidget(new QLabel(QStringLiteral("do:"), time), 1, 2);
    timeGrid->addWidget(MaskEdit2, 1, 3);
    grid->addWidget(time, row++, 0, 1, 3);

    auto* km = new QGroupBox(QStringLiteral("Kilometrový rozsah:"), this);
    auto* kmGrid = new QGridLayout(km);
    RadioButton3 = new QRadioButton(QStringLiteral("Vše"), km);
    RadioButton4 = new QRadioButton(QStringLiteral("Od stanice:"), km);
    RadioButton5 = new QRadioButton(QStringLiteral("Od kilometru:"), km);
    ComboBox1 = new QComboBox(km);
    ComboBox2 = new QComboBox(km);
    SpinEdit4 = Spin(km, 0, 999);
    SpinEdit5 = Spin(km, 0, 999);
    kmGrid->addWidget(RadioButton3, 0, 0);
    kmGrid->addWidget(RadioButton4, 1, 0);
    kmGrid->addWidget(ComboBox1, 1, 1);
    kmGrid->addWidget(new QLabel(QStringLiteral("do stanice:"), km), 1, 2);
    kmGrid->addWidget(ComboBox2, 1, 3);
    kmGrid->addWidget(RadioButton5, 2, 0);
    kmGrid->addWidget(SpinEdit4, 2, 1);
    kmGrid->addWidget(new QLabel(QStringLiteral("do kilometru:"), km), 2, 2);
    kmGrid->addWidget(SpinEdit5, 2, 3);
    grid->addWidget(km, row++, 0, 1, 3);

    CheckBox1 = new QCheckBox(QStringLiteral("Přidat legendu stanic"), this);
    grid->addWidget(CheckBox1, row++, 0, 1, 3);
    ComboBox3 = new QComboBox(this);
    for (const char* dpi : {"75 X 75", "144 X 144", "150 X 150", "180 X 180", "300 X 300", "360 X 360"})
        ComboBox3->addItem(QString::fromLatin1(dpi));
    ComboBox3->setCurrentIndex(4);
    // The longest caption of the dialog wraps within its column, so that it does not set the dialog's
    // width beyond a small screen.
    add(QStringLiteral("Rozlišení (DPI) (Nezávislé na rozlišení tiskárny - mělo by být takové, aby vypočtené "
                       "rozměry papíru odpovídaly rozměrům papíru v tiskárně): "),
        ComboBox3)
        ->setWordWrap(true);

    const auto sizes = [&](const QString& title, QLabel*& height, QLabel*& width) {
        auto* box = new QGroupBox(title, this);
        auto* g = new QGridLayout(box);
        height = new QLabel(box);
        width = new QLabel(box);
        g->addWidget(new QLabel(QStringLiteral("Výška:"), box), 0, 0);
        g->addWidget(height, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Šířka:"), box), 1, 0);
        g->addWidget(width, 1, 1);
        return box;
    };
    grid->addWidget(sizes(QStringLiteral("Rozměr grafikonu (mm)"), GraphHeightMm, GraphWidthMm), row, 0);
    grid->addWidget(sizes(QStringLiteral("Rozměr papíru (mm)"), PaperHeightMm, PaperWidthMm), row++, 1);
    auto* setup = new QPushButton(QStringLiteral("&Nastavení ..."), this);
    auto* print = new QPushButton(QStringLiteral("&Tisk"), this); // plans only: it prints nothing
    auto* close = new QPushButton(QStringLiteral("&Zrušit"), this);
    grid->addWidget(setup, row, 0);
    grid->addWidget(print, row, 1);
    grid->addWidget(close, row, 2);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(setup, &QPushButton::clicked, this, [this] {
        if (printer_)
            printer_->showSetup();
        UpdatePaperSize();
    });
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            UpdateGraphWidth();
            UpdateGraphHeight();
        });
    for (QSpinBox* spin : {SpinEdit4, SpinEdit5})
        connect(spin, &QSpinBox::valueChanged, this, &PrintToBitmapDialog::UpdateGraphHeight);
    connect(SpinEdit3, &QSpinBox::editingFinished, this,
            [this] { SpinEdit3->setValue(std::max(ScaleOnLeaving(SpinEdit3->value()), 50)); });
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        connect(radio, &QRadioButton::toggled, this, &PrintToBitmapDialog::optionsChanged);
    // A range chosen is typed next: its first field takes the focus, once enabled above.
    const struct {
        QRadioButton* option;
        QWidget* firstField;
    } ranges[] = {{RadioButton2, MaskEdit1}, {RadioButton4, ComboBox1}, {RadioButton5, SpinEdit4}};
    for (const auto& range : ranges)
        connect(range.option, &QRadioButton::toggled, range.firstField, [field = range.firstField](bool on) {
            if (on)
                field->setFocus();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, &PrintToBitmapDialog::UpdateGraphHeight);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { stationChanged(ComboBox1, rememberedFrom_); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { stationChanged(ComboBox2, rememberedTo_); });
    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Dpi = DpiOfChoice(text);
        UpdatePaperSize();
    });
}

void PrintToBitmapDialog::run(const DiagramDocument& doc) {
    FormShow(doc);
    exec();
    doc_ = nullptr;
}

void PrintToBitmapDialog::FormShow(const DiagramDocument& doc) {
    doc_ = &doc;
    filling_ = true;
    ComboBox1->clear();
    ComboBox2->clear();
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    SpinEdit1->setValue(1);
    SpinEdit2->setValue(0);
    SpinEdit3->setValue(100);
    MaskEdit1->setText(QStringLiteral("00:00"));
    MaskEdit2->setText(QStringLiteral("23:59"));
    SpinEdit4->setValue(0);
    SpinEdit5->setValue(999);
    CheckBox1->setChecked(true);
    for (const TGraphStation& station : doc.Stations) {
        ComboBox1->addItem(station.Name);
        ComboBox2->addItem(station.Name);
    }
    rememberedFrom_ = rememberedTo_ = 0;
    filling_ = false;
    optionsChanged();
    UpdatePaperSize();
}

void PrintToBitmapDialog::optionsChanged() {
    const bool span = RadioButton2->isChecked();
    MaskEdit1->setEnabled(span);
    MaskEdit2->setEnabled(span);
    ComboBox1->setEnabled(RadioButton4->isChecked());
    ComboBox2->setEnabled(RadioButton4->isChecked());
    SpinEdit4->setEnabled(RadioButton5->isChecked());
    SpinEdit5->setEnabled(RadioButton5->isChecked());
    UpdateGraphWidth();
    UpdateGraphHeight();
}

void PrintToBitmapDialog::stationChanged(QComboBox* changed, int& remembered) {
    if (filling_ || !doc_)
        return;
    const int from = ComboBox1->currentIndex();
    const int to = ComboBox2->currentIndex();
    if (from >= 0 && to >= 0 && size_t(std::max(from, to)) < doc_->Stations.size() &&
        doc_->Stations[size_t(from)].Km > doc_->Stations[size_t(to)].Km) {
        const QSignalBlocker block(changed);
        changed->setCurrentIndex(remembered);
    }
    remembered = changed->currentIndex();
    UpdateGraphHeight();
}

bool PrintToBitmapDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MaskEdit1 || watched == MaskEdit2) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn)
            rememberedTime_ = edit->displayText();
        if (event->type() == QEvent::FocusOut) {
            if (!TimeRangeAccepted(ShownTime(MaskEdit1), ShownTime(MaskEdit2)))
                edit->setText(rememberedTime_);
            UpdateGraphWidth();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrintToBitmapDialog::UpdateGraphWidth() {
    if (filling_)
        return;
    PrintWidthInput in{SpinEdit1->value(),        SpinEdit2->value(),   SpinEdit3->value(),
                       RadioButton1->isChecked(), ShownTime(MaskEdit1), ShownTime(MaskEdit2)};
    GraphWidthMm->setText(QString::number(PixelsToMm(PrintWidthPixels(in))));
}

void PrintToBitmapDialog::UpdateGraphHeight() {
    if (filling_ || !doc_)
        return;
    const QFontMetrics metrics(font());
    PrintHeightInput in;
    in.layers = SpinEdit1->value();
    in.scalePercent = SpinEdit3->value();
    in.legendTextHeight = metrics.height();
    for (const TGraphStation& station : doc_->Stations)
        in.largestKm = std::max(in.largestKm, station.Km);
    if (RadioButton4->isChecked()) {
        in.range = KmRange::Stations;
        const int from = ComboBox1->currentIndex();
        const int to = ComboBox2->currentIndex();
        if (from >= 0 && to >= 0)
            in.kmSpan = doc_->Stations[size_t(to)].Km - doc_->Stations[size_t(from)].Km;
    } else if (RadioButton5->isChecked()) {
        in.range = KmRange::Kilometres;
        in.kmSpan = SpinEdit5->value() - SpinEdit4->value();
    } else {
        in.captionHeight = CaptionLayoutHeight(*doc_, in.scalePercent, 0, 999, [&](const QString& text) {
            return QSize(metrics.horizontalAdvance(text), metrics.height());
        });
    }
    GraphHeightMm->setText(QString::number(PixelsToMm(PrintHeightPixels(in))));
}

void PrintToBitmapDialog::UpdatePaperSize() {
    const QSize paper = PaperSizeMm(printer_ ? printer_->pageSizeMillimetres() : QSizeF(0, 0));
    PaperHeightMm->setText(QString::number(paper.height()));
    PaperWidthMm->setText(QString::number(paper.width()));
}

} // namespace grafikon
