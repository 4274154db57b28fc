// The real message boxes: title, text with real line breaks, the buttons.
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
};

// Answers the next modal message box by clicking the button with the given
// text, noting what the box showed.
void answerNextBox(const QString& buttonText, SeenBox& seen)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, buttonText, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text().remove(QLatin1Char('&'));
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == buttonText)
                button->click();
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
}

TEST(QtDialogsTest, MessageShowsLineBreaksAndAnOkButton)
{
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    SeenBox seen;
    answerNextBox("OK", seen);
    dialogs.showMessage("Tranchex RZ10 V1.1b", "Datei / File\r\r\xFC" "berschreiben? / overwrite?");
    EXPECT_EQ(seen.title, "Tranchex RZ10 V1.1b");
    EXPECT_EQ(seen.text, QString::fromUtf8("Datei / File\n\nüberschreiben? / overwrite?"));
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

TEST(QtDialogsTest, QuestionAnswersYesOrNo)
{
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    const struct {
        QString click;
        bool result;
    } cases[] = {{"Yes", true}, {"No", false}};
    for (const auto& c : cases) {
        SeenBox seen;
        answerNextBox(c.click, seen);
        EXPECT_EQ(dialogs.askYesNo("Tranchex RZ10 V1.1b", "Frage / Question"), c.result) << c.click.toStdString();
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains("Yes"));
        EXPECT_TRUE(seen.buttons.contains("No"));
    }
}

} // namespace
