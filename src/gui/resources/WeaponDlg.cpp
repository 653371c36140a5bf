/*
 * Copies one weapon's fields into widgets and, at Ok, gathers them again and applies them to the
 * same slot of the gimmick. Nothing is written to the gimmick before Ok, so cancelling leaves the
 * weapon as it was. The dialog holds a reference to the gimmick, which must outlive it.
 */
#include "gui/resources/WeaponDlg.h"

#include "gui/resources/TextValidator.h"
#include "resources/GimmickEditing.h"

#include "ui_WeaponDlg.h"

namespace qorv::gui {

CWeaponDlg::CWeaponDlg(CGimmick& gimmick, int weapon, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CWeaponDlg>()), m_gimmick(gimmick),
      m_weapon(weapon) {
    m_ui->setupUi(this);
    // m_weapon is used as an index without a check here, so the caller must pass an existing slot.
    const CWeapon& w = m_gimmick.m_weapons[m_weapon];
    setWindowTitle(QString::fromStdString(WeaponSlotText(w)));
    KeepFieldText(EFieldEnd::kBar, {m_ui->nameEdit});

    const SWeaponFields f = WeaponFields(w);
    ShowText(m_ui->nameEdit, f.name);
    m_ui->swingBox->setChecked(f.swing);
    m_ui->throwAtBox->setChecked(f.throwAt);
    m_ui->chokeBox->setChecked(f.choke);
    m_ui->cutBox->setChecked(f.cut);
    m_ui->whipBox->setChecked(f.whip);
    m_ui->bleedingBox->setChecked(f.bleeding);
    m_ui->slammedOnBox->setChecked(f.slammedOn);
    m_ui->shootsBox->setChecked(f.shoots);
    m_ui->thrownIntoBox->setChecked(f.thrownInto);
    m_ui->willBreakBox->setChecked(f.willBreak);
    // The combo must be filled before its index is set, as an empty one has no row to select. The
    // index is the location value itself, so the order of WeaponPlaces decides what each row
    // means.
    for (const std::string& place : WeaponPlaces(m_gimmick))
        m_ui->placeCombo->addItem(QString::fromStdString(place));
    m_ui->placeCombo->setCurrentIndex(f.location);

    connect(m_ui->okButton, &QPushButton::clicked, this, &CWeaponDlg::Ok);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CWeaponDlg::~CWeaponDlg() = default;

void CWeaponDlg::Ok() {
    // Built afresh rather than from the weapon's present fields, so every field shown in the
    // constructor must be read back here.
    SWeaponFields f;
    f.name = m_ui->nameEdit->text().toStdString();
    f.swing = m_ui->swingBox->isChecked();
    f.throwAt = m_ui->throwAtBox->isChecked();
    f.choke = m_ui->chokeBox->isChecked();
    f.cut = m_ui->cutBox->isChecked();
    f.whip = m_ui->whipBox->isChecked();
    f.bleeding = m_ui->bleedingBox->isChecked();
    f.slammedOn = m_ui->slammedOnBox->isChecked();
    f.shoots = m_ui->shootsBox->isChecked();
    f.thrownInto = m_ui->thrownIntoBox->isChecked();
    f.willBreak = m_ui->willBreakBox->isChecked();
    f.location = m_ui->placeCombo->currentIndex();
    ApplyWeapon(m_gimmick, m_weapon, f);
    accept();
}

} // namespace qorv::gui
