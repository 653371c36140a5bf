/*
 * Carries out the program's desktop requests with Qt's modal boxes and file choosers, so each such
 * call returns once the user has closed the window. The three choosers share RunChooser, which
 * turns the filter text into Qt's form with QtFilter and reports the picked filter by its index;
 * PathOf drops that index for callers that want the path alone. DialogParent gives every box and
 * chooser its owner. WaitPainted stands apart: it is a timed pause that runs an event loop of its
 * own.
 */
#include "gui/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <ctime>

namespace qorv::gui {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Exclamation leaves the switch and gets the warning icon, as would a value outside the
// enumeration.
QMessageBox::Icon BoxIcon(EIcon icon) {
    switch (icon) {
    case EIcon::Question:
        return QMessageBox::Question;
    case EIcon::Information:
        return QMessageBox::Information;
    case EIcon::Exclamation:
        break;
    }
    return QMessageBox::Warning;
}

std::optional<SChosenFile> RunChooser(const SFileChoice& choice, bool save) {
    QFileDialog dialog(DialogParent());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to accept a name that does not exist yet. Opening insists on an existing file
    // unless the caller says that one may be created.
    dialog.setFileMode(save || choice.mayCreate ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtFilter(choice.filter).split(";;");
    dialog.setNameFilters(filters);
    // The index counts from 0, and 0 needs no call since the first filter is the one preset. With
    // two filters, 1 picks the second and 2 is ignored.
    if (choice.initialFilter > 0 && choice.initialFilter < filters.size())
        dialog.selectNameFilter(filters[choice.initialFilter]);
    dialog.setDefaultSuffix(Q(choice.defaultExt));
    if (!choice.directory.empty())
        dialog.setDirectory(Q(choice.directory));
    // A pattern as first name only picks the folder's listing; a name is offered as typed.
    if (choice.initialName.find('*') == std::string::npos && !choice.initialName.empty())
        dialog.selectFile(Q(choice.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The index refers to the same list that was given to the dialog. A filter not found there
    // gives -1, which becomes 0.
    const int filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return SChosenFile{dialog.selectedFiles().first().toStdString(), std::max(filter, 0)};
}

std::optional<std::string> PathOf(std::optional<SChosenFile> chosen) {
    if (!chosen)
        return std::nullopt;
    return std::move(chosen->path);
}

} // namespace

QWidget* DialogParent() {
    // A box opened from inside a dialog has to belong to that dialog, so the modal one is asked
    // for first. With no active window the result is null and the box stands alone.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString QtFilter(const std::string& filter) {
    const QStringList parts = Q(filter).split('|');
    QStringList filters;
    // Takes the parts two at a time and stops at the first empty description, which is what the
    // closing "||" leaves. "Text (*.txt)|*.txt|All (*.*)|*.*||" becomes "Text (*.txt);;All (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString pattern = parts[i + 1];
        if (description.isEmpty())
            break;
        // On Linux "*.*" would hide names without a dot, so it is widened to "*" in the
        // description as well.
        if (pattern == "*.*") {
            pattern = "*";
            description.replace("(*.*)", "(*)");
        }
        // Qt reads the pattern out of the brackets, so "Moves" with "*.qms" has to become "Moves
        // (*.qms)".
        if (!description.contains('(' + pattern + ')'))
            description += " (" + pattern + ')';
        filters << description;
    }
    return filters.join(";;");
}

void CQtDesktop::Message(const std::string& title, const std::string& text, EIcon icon) {
    QMessageBox box(BoxIcon(icon), Q(title), Q(text), QMessageBox::Ok, DialogParent());
    box.exec();
}

EAnswer CQtDesktop::Ask(const std::string& title, const std::string& text, EButtons buttons) {
    if (buttons == EButtons::ReloadSaveAsOverwrite) {
        QMessageBox box(QMessageBox::Warning, Q(title), Q(text), QMessageBox::NoButton,
                        DialogParent());
        QPushButton* reload = box.addButton(QApplication::translate("CQtDesktop", "&Reload"),
                                            QMessageBox::DestructiveRole);
        QPushButton* saveAs = box.addButton(QApplication::translate("CQtDesktop", "Save &As..."),
                                            QMessageBox::AcceptRole);
        QPushButton* overwrite = box.addButton(QApplication::translate("CQtDesktop", "&Overwrite"),
                                               QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        // Return picks Save As; Escape or closing the box counts as Cancel.
        box.setDefaultButton(saveAs);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        // Two of the buttons share a role and none of the three is a standard button, so the
        // answer is found by comparing pointers.
        if (box.clickedButton() == reload)
            return EAnswer::Reload;
        if (box.clickedButton() == saveAs)
            return EAnswer::SaveAs;
        if (box.clickedButton() == overwrite)
            return EAnswer::Overwrite;
        return EAnswer::Cancel;
    }
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == EButtons::YesNo)
        shown = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == EButtons::YesNoCancel)
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const QMessageBox::Icon icon =
        buttons == EButtons::Ok ? QMessageBox::Warning : QMessageBox::Question;
    QMessageBox box(icon, Q(title), Q(text), shown, DialogParent());
    if (buttons == EButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return EAnswer::Yes;
    case QMessageBox::No:
        return EAnswer::No;
    case QMessageBox::Ok:
        return EAnswer::Ok;
    default:
        // Cancel arrives here, as does any result without a button of its own; a yes-or-no
        // question then counts as No.
        return buttons == EButtons::YesNo ? EAnswer::No : EAnswer::Cancel;
    }
}

std::optional<std::string> CQtDesktop::ChooseOpenFile(const SFileChoice& choice) {
    return PathOf(RunChooser(choice, false));
}

std::optional<std::string> CQtDesktop::ChooseSaveFile(const SFileChoice& choice) {
    return PathOf(RunChooser(choice, true));
}

std::optional<SChosenFile> CQtDesktop::ChooseSaveFileOfKind(const SFileChoice& choice) {
    return RunChooser(choice, true);
}

void CQtDesktop::OpenDocument(const std::string& path) {
    // fromLocalFile keeps characters such as # and ? as part of the file name, where parsing the
    // path as a URL would split it there.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path))))
        return;
    // No browser or handler on this system: the user still gets the path, to open by hand.
    QMessageBox box(QMessageBox::Information, Q(kAppTitle), Q(CannotShowMessage(path)),
                    QMessageBox::Close, DialogParent());
    box.setObjectName("cannotShowBox");
    QPushButton* copy =
        box.addButton(QApplication::translate("CQtDesktop", "&Copy Path"), QMessageBox::ActionRole);
    copy->setObjectName("copyPathButton");
    // The box stays open after a copy; its Close ends it.
    copy->disconnect();
    // Has to follow the disconnect, which would remove this connection too. The path is captured
    // by value.
    QObject::connect(copy, &QPushButton::clicked, &box,
                     [path] { QApplication::clipboard()->setText(Q(path)); });
    box.exec();
}

std::string CannotShowMessage(const std::string& path) {
    return "No program on this system shows this file (no web browser or handler for "
           "it). It is here:\n" +
           path;
}

void WaitPainted(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Clicks and keys are held back, not thrown away: they are delivered once an event loop
    // accepts input again.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qorv::gui
