/*
 * Edits one move through a form: the constructor shows the move's values, and accept() collects
 * them again and lets ConfirmMove() decide whether the dialog may close. Damage is the exception
 * among the inputs, as it lives in m_damage and the gauge merely displays it. The move is held by
 * reference and must outlive the dialog.
 */
#include "gui/roster/MoveDlg.h"

#include "gui/roster/EditorFields.h"
#include "roster/Records.h"
#include "shell/MoveEditing.h"

#include "ui_MoveDlg.h"

namespace qorv::gui {

CMoveDlg::CMoveDlg(CMove& move, std::vector<std::string> namesToAvoid, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CMoveDlg>()), m_move(move),
      m_namesToAvoid(std::move(namesToAvoid)) {
    m_ui->setupUi(this);
    const SMoveForm form = MoveFormOf(move);
    SetTextBox(m_ui->nameEdit, form.name, CMove::kNameWidth);
    SetTextBox(m_ui->text1Edit, form.texts[0], CMove::kTextWidth);
    SetTextBox(m_ui->text2Edit, form.texts[1], CMove::kTextWidth);
    SetTextBox(m_ui->text3Edit, form.texts[2], CMove::kTextWidth);
    // Set before ShowDamage(), which draws the gauge from this member and not from the form.
    m_damage = form.damage;
    ShowDamage();
    for (const char* name : kMoveTypeNames)
        m_ui->typeCombo->addItem(name);
    // The index can only be set once the items exist; on an empty combo box it would have no
    // effect. The type is thus a position in kMoveTypeNames, and reordering that table changes
    // what stored numbers mean.
    m_ui->typeCombo->setCurrentIndex(form.type);
    m_ui->liftCheck->setChecked(form.lift);
    m_ui->illegalCheck->setChecked(form.illegal);
    m_ui->highRiskCheck->setChecked(form.highRisk);
    m_ui->attackerBeforeCheck->setChecked(form.attackerStandingBefore);
    m_ui->receiverBeforeCheck->setChecked(form.receiverStandingBefore);
    m_ui->attackerAfterCheck->setChecked(form.attackerStandingAfter);
    m_ui->receiverAfterCheck->setChecked(form.receiverStandingAfter);

    // Both arrows change m_damage first and then redraw, so the number shown is the one "&Ok"
    // hands over.
    connect(m_ui->lowerDamage, &QToolButton::clicked, this, [this] {
        m_damage = LowerDamage(m_damage);
        ShowDamage();
    });
    connect(m_ui->raiseDamage, &QToolButton::clicked, this, [this] {
        m_damage = RaiseDamage(m_damage);
        ShowDamage();
    });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CMoveDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CMoveDlg::reject);
}

CMoveDlg::~CMoveDlg() = default;

void CMoveDlg::ShowDamage() {
    ShowGauge(m_ui->damageGauge, m_damage, kMinDamage, kMaxDamage);
}

void CMoveDlg::accept() {
    SMoveForm form;
    form.name = Text(m_ui->nameEdit);
    form.texts = {Text(m_ui->text1Edit), Text(m_ui->text2Edit), Text(m_ui->text3Edit)};
    // A combo box without a choice reports -1, which becomes 0, the first type; an index such as 3
    // passes unchanged.
    form.type = std::max(0, m_ui->typeCombo->currentIndex());
    form.lift = m_ui->liftCheck->isChecked();
    form.illegal = m_ui->illegalCheck->isChecked();
    form.highRisk = m_ui->highRiskCheck->isChecked();
    form.attackerStandingBefore = m_ui->attackerBeforeCheck->isChecked();
    form.receiverStandingBefore = m_ui->receiverBeforeCheck->isChecked();
    form.attackerStandingAfter = m_ui->attackerAfterCheck->isChecked();
    form.receiverStandingAfter = m_ui->receiverAfterCheck->isChecked();
    form.damage = m_damage;
    // A refused form leaves the dialog open with everything typed still in place, so the user can
    // correct it.
    if (ConfirmMove(form, m_namesToAvoid, m_move))
        QDialog::accept();
}

} // namespace qorv::gui
