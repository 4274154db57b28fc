/*
 * Registers itself with QDesktopServices for its schemes while it lives, so URLs opened there land
 * in a list the test can inspect.
 */
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <vector>

// Catches what would be handed to the desktop, for the schemes given.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(QStringList schemes = {"http", "https", "mailto", "file"}) : schemes_(std::move(schemes))
    {
        // Qt finds the receiver by this name, so handle must stay a slot taking one QUrl.
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "handle");
    }
    ~UrlCatcher() override
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    std::vector<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.push_back(url); }

private:
    QStringList schemes_;
};
