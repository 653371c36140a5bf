/*
 * Loads a gimmick into m_gimmick and lets the location, weapon and tweak dialogs change that one
 * object in place. The lists are rebuilt from it after a reset or after a location or weapon
 * dialog closes. The name is different: it stays in its edit until Save passes it on together with
 * the gimmick and the path.
 */
#include "gui/resources/GimmickDlg.h"

#include "gui/resources/LocationDlg.h"
#include "gui/resources/TextValidator.h"
#include "gui/resources/TweakDlg.h"
#include "gui/resources/WeaponDlg.h"
#include "platform/Desktop.h"
#include "resources/GimmickEditing.h"

#include "ui_GimmickDlg.h"

namespace qorv::gui {

CGimmickDlg::CGimmickDlg(std::string path, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CGimmickDlg>()), m_path(std::move(path)) {
    m_ui->setupUi(this);
    KeepFieldText(EFieldEnd::kLine, {m_ui->nameEdit});
    m_gimmick.Load(m_path);
    ShowText(m_ui->nameEdit, m_gimmick.m_name);
    Rebuild();
    // Rebuild has just put back the rows of two empty lists, which is -1, so the first rows are
    // selected here.
    m_ui->locationList->setCurrentRow(0);
    m_ui->weaponList->setCurrentRow(0);

    connect(m_ui->resetButton, &QPushButton::clicked, this, &CGimmickDlg::ResetLocation);
    connect(m_ui->editLocationButton, &QPushButton::clicked, this, &CGimmickDlg::EditLocation);
    // The slot takes no argument and works on the current row, which the double click has already
    // set.
    connect(m_ui->locationList, &QListWidget::itemDoubleClicked, this, &CGimmickDlg::EditLocation);
    connect(m_ui->editWeaponButton, &QPushButton::clicked, this, &CGimmickDlg::EditWeapon);
    connect(m_ui->weaponList, &QListWidget::itemDoubleClicked, this, &CGimmickDlg::EditWeapon);
    connect(m_ui->tweakButton, &QPushButton::clicked, this, &CGimmickDlg::Tweak);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &CGimmickDlg::Save);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CGimmickDlg::~CGimmickDlg() = default;

// Both lists, keeping the rows selected.
void CGimmickDlg::Rebuild() {
    // Both rows are read before clear(), which resets the current row to -1. With row 3 selected,
    // the list is emptied, refilled, and row 3 is selected again.
    const int location = m_ui->locationList->currentRow();
    const int weapon = m_ui->weaponList->currentRow();
    m_ui->locationList->clear();
    for (const CLocation& l : m_gimmick.m_locations)
        m_ui->locationList->addItem(QString::fromStdString(LocationSlotText(l)));
    m_ui->weaponList->clear();
    for (const CWeapon& w : m_gimmick.m_weapons)
        m_ui->weaponList->addItem(QString::fromStdString(WeaponSlotText(w)));
    m_ui->locationList->setCurrentRow(location);
    m_ui->weaponList->setCurrentRow(weapon);
}

void CGimmickDlg::ResetLocation() {
    const int row = m_ui->locationList->currentRow();
    if (row < 0)
        return;
    // The reset may touch more than the selected location, as its ways in lie outside it, so the
    // whole view is rebuilt.
    ResetLocationAndWaysIn(m_gimmick, row);
    Rebuild();
}

void CGimmickDlg::EditLocation() {
    const int row = m_ui->locationList->currentRow();
    if (row < 0)
        return;
    // The dialog works on m_gimmick itself. Its result is not examined: the lists are refreshed
    // after a cancel as well.
    CLocationDlg dlg(m_gimmick, row, this);
    dlg.exec();
    Rebuild();
}

void CGimmickDlg::EditWeapon() {
    const int row = m_ui->weaponList->currentRow();
    if (row < 0)
        return;
    CWeaponDlg dlg(m_gimmick, row, this);
    dlg.exec();
    Rebuild();
}

void CGimmickDlg::Tweak() {
    CTweakDlg dlg(m_gimmick, this);
    dlg.exec();
}

void CGimmickDlg::Save() {
    // A refusal is shown and leaves the dialog open with the edits intact; accept() is reached
    // only without one.
    if (const auto refusal =
            SaveEditedGimmick(m_gimmick, m_ui->nameEdit->text().toStdString(), m_path)) {
        ShowMessage(*refusal);
        return;
    }
    accept();
}

} // namespace qorv::gui
