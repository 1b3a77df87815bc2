// The Technical Support window: how to get help and report a problem.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vx {

class SupportWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SupportWindow(QWidget *parent = nullptr);

    // The notice the window shows.
    static QString notice();
    // Centres the window on the screen, as it does when it opens.
    void centreOnScreen();

    QLabel *noticeLabel() const { return m_label; }
    QPushButton *closeButton() const { return m_close; }

private:
    QLabel *m_label;
    QPushButton *m_close;
};

} // namespace vx
