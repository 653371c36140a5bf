#pragma once
// Helpers of the window tests: the scripted seam with a fresh program directory, and
// acting on a modal dialog that a command is about to run with exec().

#include "platform/Program.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

namespace qorv::test {

// The scripted seam and a temporary program directory with the subfolders the program
// expects, for one test.
class CGuiSeam {
public:
    CGuiSeam() : m_oldDir(ProgramDir()) {
        // Settings the windows remember (the last report folder) stay out of the user's.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        for (const char* sub : {"moves", "gimmicks", "commentary", "results", "help"})
            QDir(m_dir.path()).mkpath(sub);
        SetProgramDir(m_dir.path().toStdString());
    }
    ~CGuiSeam() { SetProgramDir(m_oldDir); }
    CGuiSeam(const CGuiSeam&) = delete;
    CGuiSeam& operator=(const CGuiSeam&) = delete;

    CScriptedDesktop& Desktop() { return m_seam.desktop; }
    std::string Path(const std::string& relative) const {
        return m_dir.path().toStdString() + "/" + relative;
    }

private:
    CScopedSeam m_seam;
    QTemporaryDir m_dir;
    std::string m_oldDir;
};

// The child widget of that object name; the test stops when there is none.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

// Presses the button of that object name.
// Copies the bundled gimmicks, commentary banks and com.dat, and the sample federation as
// sample.qfd, into a test's program directory.
inline void CopySampleProgramDir(const std::filesystem::path& dir) {
    const std::filesystem::path data = QORV_SOURCE_DIR "/data";
    for (const char* sub : {"gimmicks", "commentary"})
        std::filesystem::copy(data / sub, dir / sub,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(data / "com.dat", dir / "com.dat");
    std::filesystem::copy_file(data / "samples/sample.qfd", dir / "sample.qfd");
}

inline void Click(QWidget* parent, const char* name) {
    Child<QPushButton>(parent, name)->click();
}

// The whole content of a file; empty when it cannot be read.
inline std::string FileText(const std::string& path) {
    std::string data;
    ReadWholeFile(path, data);
    return data;
}

// Runs `action` on the modal dialog that the next exec() shows, then lets the test go on.
// `done` is set once the action ran (check it with QTRY_VERIFY). With `name`, only a modal
// dialog of that object name is acted on (others, such as a progress window, are passed by).
inline void OnNextModal(std::function<void(QWidget*)> action, bool* done = nullptr,
                        const char* name = nullptr) {
    auto* timer = new QTimer(qApp); // deletes itself once it has acted
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action), done, name] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (name && modal->objectName() != name))
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
        if (done)
            *done = true;
    });
    timer->start();
}

// The tool buttons of `window` (its toolbars' and its own named ones) that show no tooltip
// of their own: an action without one falls back to its text, which says nothing more.
inline QStringList MissingToolTips(QWidget* window) {
    QStringList missing;
    const auto ownTip = [](QAction* action) {
        const QString text = action->text();
        action->setText(QStringLiteral("\x01"));
        const bool own = action->toolTip() != QStringLiteral("\x01");
        action->setText(text);
        return own && !action->toolTip().isEmpty();
    };
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && !ownTip(action))
                missing << action->objectName() + " (" + action->text() + ")";
    // Qt's own tool buttons (the tab bar's arrows, the toolbar's extension) are not ours.
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (!button->objectName().isEmpty() && !button->objectName().startsWith("qt_") &&
            !qobject_cast<QTabBar*>(button->parentWidget()) && !button->defaultAction() &&
            button->toolTip().isEmpty())
            missing << button->objectName();
    return missing;
}

} // namespace qorv::test
