#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A test that leaves a modal window up (a box nobody scripted, a dialog
// waiting for a click that never comes) would hang the whole run inside that
// window's event loop. The watchdog closes such a window and fails the test
// that left it, so the run goes on and names the culprit.
class Vigilante : public ::testing::EmptyTestEventListener {
public:
    static constexpr int kLimiteMs = 10000;

    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!reloj_) {
            reloj_ = new QTimer(qApp);
            QObject::connect(reloj_, &QTimer::timeout, [this] { Revisar(); });
        }
        modal_ = nullptr;
        reloj_->start(100);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { reloj_->stop(); }

private:
    void Revisar()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != modal_) {
            modal_ = modal;
            abierta_.start();
            return;
        }
        if (!modal || abierta_.elapsed() < kLimiteMs) return;
        ADD_FAILURE() << "a modal window was left open for " << kLimiteMs / 1000 << " s: "
                      << modal->metaObject()->className() << " \"" << modal->objectName().toStdString() << "\" ("
                      << modal->windowTitle().toStdString() << ")";
        modal_ = nullptr;
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    }

    QTimer* reloj_ = nullptr;
    QPointer<QWidget> modal_;
    QElapsedTimer abierta_;
};

} // namespace

int main(int argc, char** argv)
{
    // Window tests never need a display; listing the tests must not need one either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Vigilante);
    return RUN_ALL_TESTS();
}
