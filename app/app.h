#pragma once

#include <QApplication>

#include <functional>

// The editor's application object. Every session file is opened through
// OpenDocument: File > Open and New, the device browser, a path given at
// launch, the repair relaunch and a file the desktop hands over.
class App : public QApplication
{
    Q_OBJECT

public:
    struct VersionData
    {
        int majorVersion = 3;
        int minorVersion = 2;
        int bugVersion = 0;
        int nonReleaseVersion = 0;
        int stageCode = 2; // beta
        QString shortVersion = QStringLiteral("3.2.0");
        QString longVersion = QStringLiteral("Copyright Oriventa. All rights reserved.");
        QString packageInfo = QStringLiteral("Tavani Basic Session Editor");
    };

    App(int &argc, char **argv);

    static App *instance();
    static const VersionData &versionData();

    QString Version() const;

    // Opens the session file at path; an empty path does nothing. A file
    // that cannot be loaded is reported and the current session stays.
    static void OpenDocument(const QString &path);

    // How sessions open: in the window that shows them, made anew when it
    // was closed, and whether the session that window shows may be
    // replaced, asked before a document the desktop hands over while the
    // program runs. Without an opener nothing opens; without the question
    // such a document opens at once.
    struct DocumentRoad
    {
        std::function<void(const QString &path)> open;
        std::function<bool()> mayReplaceSession;
    };
    static void setDocumentRoad(DocumentRoad road);

    // The document handed over on the command line, if any: the first
    // argument Qt has not taken as one of its own options, made absolute.
    QString launchDocument() const;
    static QString documentFromArguments(const QStringList &arguments);

protected:
    bool event(QEvent *event) override;

private:
    void Event_Open();
    static void Event_OpenDocument(const QString &path);
    // A file the user opened from the desktop. While a dialog is up or a
    // row drag runs it waits, and of several only the newest document is
    // kept, so that no command the user started ends on another session;
    // then it replaces the session only as File > Open would, after the
    // unsaved-changes question.
    void handOver(const QString &path);
    void openHandedOverDocument();

    QString m_handedOver;
};
