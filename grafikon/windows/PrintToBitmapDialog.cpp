/*
 * Builds the print-to-bitmap dialog once, then on each run loads the document's stations, resets
 * the inputs and keeps the graph and paper sizes up to date as the user changes them. run calls
 * ResetForOpening, which raises filling_ so the signals fired while defaults and lists load
 * recompute nothing, then calls optionsChanged and UpdatePaperSize once at the end. Later, spins,
 * range options, station lists, the legend box and the time fields call UpdateGraphWidth or
 * UpdateGraphHeight, and the set-up button and resolution list call UpdatePaperSize. doc_ is set
 * only while run is inside exec; the height and station handlers do nothing without it.
 */
#include "grafikon/windows/PrintToBitmapDialog.h"

#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/windows/ComponentsByMeaning.h"
#include "grafikon/windows/TimeCellDelegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>

namespace grafikon {

namespace {

// Every numeric input is made here, e.g. the scale with range 50 to 525 and step 25.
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
    design::Name(this, design::print::Window);
    setWindowTitle(QStringLiteral("Tisk do bitmapy"));
    build();
}

void PrintToBitmapDialog::build() {
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Puts the caption in column 0 and the widget across columns 1 and 2, then moves to the next
    // row; it returns the label so a caller can adjust it, as the resolution row does.
    const auto add = [&](const QString& caption, QWidget* w) {
        auto* label = new QLabel(caption, this);
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row++, 1, 1, 2);
        return label;
    };
    LayersSpin = Spin(this, 1, 30);
    add(QStringLiteral("Počet vrstev grafikonu:"), LayersSpin);
    OverlapSpin = Spin(this, 0, 60);
    add(QStringLiteral("Velikost překryvu pro rozdělení (min):"), OverlapSpin);
    ScaleSpin = Spin(this, 50, 525, 25);
    add(QStringLiteral("Měřítko (%):"), ScaleSpin);

    auto* time = new QGroupBox(QStringLiteral("Časový rozsah"), this);
    auto* timeGrid = new QGridLayout(time);
    WholeDayOption = new QRadioButton(QStringLiteral("Vše"), time);
    TimeSpanOption = new QRadioButton(QStringLiteral("Od:"), time);
    FromTimeEdit = new QLineEdit(time);
    ToTimeEdit = new QLineEdit(time);
    // Both time fields install the dialog as their event filter, so focus in and out reach
    // eventFilter, which checks the range.
    for (QLineEdit* edit : {FromTimeEdit, ToTimeEdit}) {
        edit->setInputMask(TimeFieldMask);
        edit->installEventFilter(this);
    }
    timeGrid->addWidget(WholeDayOption, 0, 0);
    timeGrid->addWidget(TimeSpanOption, 1, 0);
    timeGrid->addWidget(FromTimeEdit, 1, 1);
    timeGrid->addWidget(new QLabel(QStringLiteral("do:"), time), 1, 2);
    timeGrid->addWidget(ToTimeEdit, 1, 3);
    grid->addWidget(time, row++, 0, 1, 3);

    auto* km = new QGroupBox(QStringLiteral("Kilometrový rozsah:"), this);
    auto* kmGrid = new QGridLayout(km);
    WholeLineOption = new QRadioButton(QStringLiteral("Vše"), km);
    StationSpanOption = new QRadioButton(QStringLiteral("Od stanice:"), km);
    KmSpanOption = new QRadioButton(QStringLiteral("Od kilometru:"), km);
    FromStationList = new QComboBox(km);
    ToStationList = new QComboBox(km);
    // The 0 to 999 range matches the defaults ResetForOpening sets and the 0 and 999 passed to
    // CaptionLayoutHeight.
    FromKmSpin = Spin(km, 0, 999);
    ToKmSpin = Spin(km, 0, 999);
    kmGrid->addWidget(WholeLineOption, 0, 0);
    kmGrid->addWidget(StationSpanOption, 1, 0);
    kmGrid->addWidget(FromStationList, 1, 1);
    kmGrid->addWidget(new QLabel(QStringLiteral("do stanice:"), km), 1, 2);
    kmGrid->addWidget(ToStationList, 1, 3);
    kmGrid->addWidget(KmSpanOption, 2, 0);
    kmGrid->addWidget(FromKmSpin, 2, 1);
    kmGrid->addWidget(new QLabel(QStringLiteral("do kilometru:"), km), 2, 2);
    kmGrid->addWidget(ToKmSpin, 2, 3);
    grid->addWidget(km, row++, 0, 1, 3);

    LegendBox = new QCheckBox(QStringLiteral("Přidat legendu stanic"), this);
    grid->addWidget(LegendBox, row++, 0, 1, 3);
    ResolutionList = new QComboBox(this);
    for (const char* dpi : {"75 X 75", "144 X 144", "150 X 150", "180 X 180", "300 X 300", "360 X 360"})
        ResolutionList->addItem(QString::fromLatin1(dpi));
    // Index 4 is "300 X 300", matching Dpi's initial 300; it is set before the currentTextChanged
    // connection exists, and ResetForOpening never touches it, so the choice lasts between
    // openings.
    ResolutionList->setCurrentIndex(4);
    // The longest caption of the dialog wraps within its column, so that it does not set the dialog's
    // width beyond a small screen.
    add(QStringLiteral("Rozlišení (DPI) (Nezávislé na rozlišení tiskárny - mělo by být takové, aby vypočtené "
                       "rozměry papíru odpovídaly rozměrům papíru v tiskárně): "),
        ResolutionList)
        ->setWordWrap(true);

    // Writes the new height and width labels through the reference parameters, so the caller's
    // member pointers are set when the box is returned.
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
    // Both size boxes share one row, so row advances only after the second.
    grid->addWidget(sizes(QStringLiteral("Rozměr papíru (mm)"), PaperHeightMm, PaperWidthMm), row++, 1);
    auto* setup = new QPushButton(QStringLiteral("&Nastavení ..."), this);
    auto* print = new QPushButton(QStringLiteral("&Tisk"), this); // plans only: it prints nothing
    auto* close = new QPushButton(QStringLiteral("&Zrušit"), this);
    grid->addWidget(setup, row, 0);
    grid->addWidget(print, row, 1);
    grid->addWidget(close, row, 2);

    const struct {
        QObject* component;
        const char* name;
    } designNames[] = {
        {LayersSpin, design::print::Layers},
        {OverlapSpin, design::print::Overlap},
        {ScaleSpin, design::print::Scale},
        {FromKmSpin, design::print::FromKm},
        {ToKmSpin, design::print::ToKm},
        {WholeDayOption, design::print::WholeDay},
        {TimeSpanOption, design::print::TimeSpan},
        {WholeLineOption, design::print::WholeLine},
        {StationSpanOption, design::print::StationSpan},
        {KmSpanOption, design::print::KmSpan},
        {FromTimeEdit, design::print::FromTime},
        {ToTimeEdit, design::print::ToTime},
        {FromStationList, design::print::FromStation},
        {ToStationList, design::print::ToStation},
        {ResolutionList, design::print::Resolution},
        {LegendBox, design::print::Legend},
    };
    for (const auto& named : designNames)
        design::Name(named.component, named.name);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Without a printer the set-up dialog is skipped, but the paper size is still refreshed and
    // then shows the 0 by 0 page.
    connect(setup, &QPushButton::clicked, this, [this] {
        if (printer_)
            printer_->showSetup();
        UpdatePaperSize();
    });
    // These three feed the width computation; layers and scale also feed the height, so both are
    // recomputed.
    for (QSpinBox* spin : {LayersSpin, OverlapSpin, ScaleSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            UpdateGraphWidth();
            UpdateGraphHeight();
        });
    // The kilometre limits change only the height.
    for (QSpinBox* spin : {FromKmSpin, ToKmSpin})
        connect(spin, &QSpinBox::valueChanged, this, &PrintToBitmapDialog::UpdateGraphHeight);
    // setValue also clamps to the spin's range of 50 to 525, so the value ScaleOnLeaving returns
    // ends up within it.
    connect(ScaleSpin, &QSpinBox::editingFinished, this,
            [this] { ScaleSpin->setValue(std::max(ScaleOnLeaving(ScaleSpin->value()), 50)); });
    // toggled fires both for the button turned off and for the one turned on, so a switch runs
    // optionsChanged twice; it reads all options each time.
    for (QRadioButton* radio :
         {WholeDayOption, TimeSpanOption, WholeLineOption, StationSpanOption, KmSpanOption})
        connect(radio, &QRadioButton::toggled, this, &PrintToBitmapDialog::optionsChanged);
    // A range chosen is typed next: its first field takes the focus, once enabled above.
    const struct {
        QRadioButton* option;
        QWidget* firstField;
    } ranges[] = {
        {TimeSpanOption, FromTimeEdit}, {StationSpanOption, FromStationList}, {KmSpanOption, FromKmSpin}};
    for (const auto& range : ranges)
        connect(range.option, &QRadioButton::toggled, range.firstField, [field = range.firstField](bool on) {
            if (on)
                field->setFocus();
        });
    connect(LegendBox, &QCheckBox::toggled, this, &PrintToBitmapDialog::UpdateGraphHeight);
    // Each list passes its own remembered index, which stationChanged restores on a refused choice
    // and updates on an accepted one.
    connect(FromStationList, &QComboBox::currentIndexChanged, this,
            [this] { stationChanged(FromStationList, rememberedFrom_); });
    connect(ToStationList, &QComboBox::currentIndexChanged, this,
            [this] { stationChanged(ToStationList, rememberedTo_); });
    // Only the paper size is refreshed here; the graph size labels are not recomputed.
    connect(ResolutionList, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Dpi = DpiOfChoice(text);
        UpdatePaperSize();
    });
}

// doc_ is cleared after exec returns, so a signal arriving after the dialog closed finds no
// document and changes nothing.
void PrintToBitmapDialog::run(const DiagramDocument& doc) {
    ResetForOpening(doc);
    exec();
    doc_ = nullptr;
}

// While filling_ is set, clear, setChecked, setValue and addItem fire their signals, but the size
// updates and stationChanged return at once.
void PrintToBitmapDialog::ResetForOpening(const DiagramDocument& doc) {
    doc_ = &doc;
    filling_ = true;
    FromStationList->clear();
    ToStationList->clear();
    // Each pair or trio of options shares a group box parent, so checking "Vše" unchecks the other
    // options in that group.
    WholeDayOption->setChecked(true);
    WholeLineOption->setChecked(true);
    LayersSpin->setValue(1);
    OverlapSpin->setValue(0);
    ScaleSpin->setValue(100);
    FromTimeEdit->setText(QStringLiteral("00:00"));
    ToTimeEdit->setText(QStringLiteral("23:59"));
    FromKmSpin->setValue(0);
    ToKmSpin->setValue(999);
    LegendBox->setChecked(true);
    // Both lists get every station in document order, so index i in either list is
    // doc.Stations()[i]; stationChanged and UpdateGraphHeight index the stations by that.
    for (const TGraphStation& station : doc.Stations()) {
        FromStationList->addItem(station.Name);
        ToStationList->addItem(station.Name);
    }
    // Adding the first item to an empty combo box makes it current, so both lists start at index
    // 0, matching these values.
    rememberedFrom_ = rememberedTo_ = 0;
    filling_ = false;
    optionsChanged();
    UpdatePaperSize();
}

// During filling_ both size updates return at once; after it, this call sets the enabled fields
// and both sizes.
void PrintToBitmapDialog::optionsChanged() {
    const bool span = TimeSpanOption->isChecked();
    FromTimeEdit->setEnabled(span);
    ToTimeEdit->setEnabled(span);
    FromStationList->setEnabled(StationSpanOption->isChecked());
    ToStationList->setEnabled(StationSpanOption->isChecked());
    FromKmSpin->setEnabled(KmSpanOption->isChecked());
    ToKmSpin->setEnabled(KmSpanOption->isChecked());
    UpdateGraphWidth();
    UpdateGraphHeight();
}

// Refuses a pair whose "Od" station lies at a higher kilometre than the "do" station. For example,
// with stations A at 0 km, B at 12 and C at 30, choosing C as "Od" while "do" is B gives 30 > 12,
// and the changed list goes back to its remembered index; equal kilometres are accepted. An index
// of -1 or one beyond the stations skips the check.
void PrintToBitmapDialog::stationChanged(QComboBox* changed, int& remembered) {
    if (filling_ || !doc_)
        return;
    const int from = FromStationList->currentIndex();
    const int to = ToStationList->currentIndex();
    if (from >= 0 && to >= 0 && size_t(std::max(from, to)) < doc_->Stations().size() &&
        doc_->Stations()[size_t(from)].Km > doc_->Stations()[size_t(to)].Km) {
        // Without the blocker, setCurrentIndex would emit currentIndexChanged again and re-enter
        // this method.
        const QSignalBlocker block(changed);
        changed->setCurrentIndex(remembered);
    }
    // Taken after a possible restore, so remembered always holds the last accepted index.
    remembered = changed->currentIndex();
    UpdateGraphHeight();
}

// Focus in notes the field's shown text; focus out checks both fields as a pair and restores only
// the one being left. The event is always passed on, never consumed, and the width is recomputed
// on every focus out, whether the text was restored or not.
bool PrintToBitmapDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FromTimeEdit || watched == ToTimeEdit) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn)
            rememberedTime_ = edit->displayText();
        if (event->type() == QEvent::FocusOut) {
            if (!TimeRangeAccepted(ShownTime(FromTimeEdit), ShownTime(ToTimeEdit)))
                edit->setText(rememberedTime_);
            UpdateGraphWidth();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Needs no document: the width comes from layers, overlap, scale, the whole-day choice and both
// times, turned from pixels to millimetres.
void PrintToBitmapDialog::UpdateGraphWidth() {
    if (filling_)
        return;
    // Both times are passed even when "Vše" is chosen; the whole-day flag travels with them.
    PrintWidthInput in{LayersSpin->value(),         OverlapSpin->value(),    ScaleSpin->value(),
                       WholeDayOption->isChecked(), ShownTime(FromTimeEdit), ShownTime(ToTimeEdit)};
    GraphWidthMm->setText(QString::number(PixelsToMm(PrintWidthPixels(in))));
}

// The legend text height comes from the dialog's font, and largestKm is the highest kilometre over
// all stations. For a station range the span is the "do" station's kilometre minus the "Od"
// station's; for a kilometre range it is the difference of the two spins. Only the whole-line case
// computes a caption height.
void PrintToBitmapDialog::UpdateGraphHeight() {
    if (filling_ || !doc_)
        return;
    const QFontMetrics metrics(font());
    PrintHeightInput in;
    in.layers = LayersSpin->value();
    in.scalePercent = ScaleSpin->value();
    in.legendTextHeight = metrics.height();
    for (const TGraphStation& station : doc_->Stations())
        in.largestKm = std::max(in.largestKm, station.Km);
    if (StationSpanOption->isChecked()) {
        in.range = KmRange::Stations;
        const int from = FromStationList->currentIndex();
        const int to = ToStationList->currentIndex();
        if (from >= 0 && to >= 0)
            in.kmSpan = doc_->Stations()[size_t(to)].Km - doc_->Stations()[size_t(from)].Km;
    } else if (KmSpanOption->isChecked()) {
        in.range = KmRange::Kilometres;
        in.kmSpan = ToKmSpin->value() - FromKmSpin->value();
    } else {
        // Measures each caption as its horizontal advance and the font's line height.
        in.captionHeight = CaptionLayoutHeight(*doc_, in.scalePercent, 0, 999, [&](const QString& text) {
            return QSize(metrics.horizontalAdvance(text), metrics.height());
        });
    }
    GraphHeightMm->setText(QString::number(PixelsToMm(PrintHeightPixels(in))));
}

void PrintToBitmapDialog::UpdatePaperSize() {
    // Checks neither filling_ nor doc_, so it runs at any time; with no printer, PaperSizeMm gets
    // a 0 by 0 page.
    const QSize paper = PaperSizeMm(printer_ ? printer_->pageSizeMillimetres() : QSizeF(0, 0));
    PaperHeightMm->setText(QString::number(paper.height()));
    PaperWidthMm->setText(QString::number(paper.width()));
}

} // namespace grafikon
