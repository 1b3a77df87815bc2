// The prompts shown as real Qt dialogs.
#pragma once

#include "common/prompts.h"

// Carries the questions of the Prompts interface to Qt: each override hands its answer straight
// back to the caller, and an empty optional stands for a choice the user cancelled.
class QWidget;

namespace vx {

class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    bool printSetup(QPrinter *printer) override;
    void beep() override;
    std::optional<ContactParts> editContact(const ContactParts &initial) override;

private:
    // A plain pointer does not turn null when the widget is destroyed, so setParent must replace
    // it before then.
    QWidget *m_parent = nullptr;
};

} // namespace vx
