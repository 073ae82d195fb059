// Helpers of the window tests: answering modal dialogs, reading painted colours, naming the screen.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tesk::test {

// Answers the next modal dialog that comes up above the one active now.
// `answered` turns true once it has; a dialog that never comes leaves it false.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        before_ = QApplication::activeModalWidget();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != before_ && m->isVisible()) {
                timer_.stop();
                answered_ = true;
                answer_(m);
            } else if (++ticks_ > 500) {
                timer_.stop();
            }
        });
        timer_.start();
    }
    bool answered() const { return answered_; }

private:
    std::function<void(QWidget*)> answer_;
    QPointer<QWidget> before_;
    QTimer timer_;
    int ticks_ = 0;
    bool answered_ = false;
};

// The message box as it came up: icon, title, text; closed with `button`.
struct BoxSeen {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
};
inline std::function<void(QWidget*)> answer_box(BoxSeen& seen, QMessageBox::StandardButton button) {
    return [&seen, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        seen = {true, box->icon(), box->windowTitle(), box->text(), box->standardButtons()};
        if (QAbstractButton* b = box->button(button)) b->click();
        else box->close();
    };
}

// Pixels of a widget's picture that are clearly red and clearly blue.
struct Inks {
    int red = 0, blue = 0;
};
inline Inks inks_of(QWidget* w) {
    QImage img = w->grab().toImage();
    Inks k;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++k.red;
            if (c.blue() > 150 && c.red() < 110 && c.green() < 110) ++k.blue;
        }
    return k;
}

// The screen the tests run on, for their traces: its free area and its scale.
inline std::string screen_name() {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect r = s->availableGeometry();
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(s->devicePixelRatio());
}

}  // namespace tesk::test
