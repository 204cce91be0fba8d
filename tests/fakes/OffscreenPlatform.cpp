// Every test program runs without a display: Qt's off-screen platform unless another one is asked for.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool offscreenByDefault = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    return true;
}();

} // namespace
