#pragma once

#include "DispatcherRouteTable.h"

#include "simulator/interlocking/PanelHits.h"
#include "simulator/panel/PanelView.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>
#include <vector>

struct StationState;

// The point of every button and lever of a panel, as the help's pictures mark it: where a click takes the
// element, with the mouse buttons that work it.
struct PanelClickMark {
    PanelHit hit;
    QPoint point;
    std::vector<Qt::MouseButton> buttons; // the left one first
};

// Every element of `panel` a click works, kind by kind in the order the press handles them.
std::vector<PanelClickMark> PanelClickMarks(const StationState& station, StationPanel panel);

// The rings marking the points on a picture of the panel: yellow, grey for the signal levers, whose
// signals no route needs.
QString ClickMarkRings(const std::vector<PanelClickMark>& marks);

// A button the panel draws partly over another: where a click of `button` on the part of `shown` that
// shows at rest works `taker` instead: its top rows, or points elsewhere.
struct TakenRows {
    PanelHit shown;
    PanelHit taker;
    Qt::MouseButton button;
    int rows;
    int points;
    bool top; // the rows at the top of the part that shows
};

// The image a button of `kind` shows at rest: dark and released.
const QImage& RestingButtonImage(const ButtonImages& images, PanelHitKind kind);

// The pixels where `panel`, a picture of the panel the element belongs to, shows the element's own
// image at rest.
std::vector<QPoint> ShownButtonPixels(const StationState& station, const ButtonImages& images,
                                      const QImage& panel, PanelHit hit);

// Every such part of a button on the pictures of both panels at rest, the buttons drawn as `images`.
std::vector<TakenRows> TakenByAnother(const StationState& station, const ButtonImages& images,
                                      const QImage& dispatcherPanel, const QImage& signalBoxPanel);

// The kinds of element of both panels with the square round its point that takes a click of each mouse
// button, and where that square lies on the element as the panel draws it (every button as `images`
// are shaped); the elements whose squares meet, where a click works both; and the buttons drawn partly
// over one another, where a click on the top of one that shows on the pictures of the panels works the
// one above. `places` names the dispatcher panel's starts and group cancels.
QString ClickAreaTable(const StationState& station, const std::vector<DispatcherPlace>& places,
                       const ButtonImages& images, const QImage& dispatcherPanel,
                       const QImage& signalBoxPanel);

// Enlarged pieces of both panels round a start button, an end button, an emergency cancel button and a
// switch lever, each with its point and the square of the left mouse button drawn over the panel's pixels.
QString ClickAreaFigure(const StationState& station, const QImage& dispatcherPanel,
                        const QImage& signalBoxPanel);

inline const QString ClickAreasPlaceholder = QStringLiteral("@CLICK_AREAS@");
inline const QString ClickFigurePlaceholder = QStringLiteral("@CLICK_FIGURE@");
