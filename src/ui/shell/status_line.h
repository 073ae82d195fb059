// The text of the main window's status bar: shown whole where it fits; where
// it does not, the folder it names gives up its beginning ("…/ТЕСК/data")
// so that its end stays readable, and the whole text is the tool tip.
#pragma once

#include <QLabel>
#include <QString>

namespace tesk::ui {

class status_line : public QLabel {
    Q_OBJECT
public:
    explicit status_line(QWidget* parent = nullptr);

    // `text` to show; `path`, a folder it names, is what gives way first.
    void set_text(const QString& text, const QString& path = {});
    // The whole text, however it is shown.
    const QString& whole_text() const { return whole_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit();

    QString whole_, path_;
};

}  // namespace tesk::ui
