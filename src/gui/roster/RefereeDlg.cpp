/*
 * Shows a referee's name and two sliders, and passes them to ConfirmReferee(), which writes the
 * record or keeps the dialog open.
 */
#include "gui/roster/RefereeDlg.h"

#include "gui/roster/EditorFields.h"
#include "roster/Records.h"
#include "shell/RecordEditing.h"

#include "ui_RefereeDlg.h"

namespace qorv::gui {

CRefereeDlg::CRefereeDlg(CReferee& referee, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CRefereeDlg>()), m_referee(referee) {
    m_ui->setupUi(this);
    SetTextBox(m_ui->nameEdit, referee.m_name, CReferee::kNameWidth);
    // The stored values are converted to slider positions here; accept() passes raw positions, so
    // the conversion back belongs to ConfirmReferee().
    m_ui->countSpeedSlider->setValue(RefereeSliderPosition(referee.m_countSpeed));
    m_ui->stringencySlider->setValue(RefereeSliderPosition(referee.m_stringency));
    connect(m_ui->okButton, &QPushButton::clicked, this, &CRefereeDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CRefereeDlg::reject);
}

CRefereeDlg::~CRefereeDlg() = default;

void CRefereeDlg::accept() {
    if (ConfirmReferee(Text(m_ui->nameEdit), m_ui->countSpeedSlider->value(),
                       m_ui->stringencySlider->value(), m_referee))
        QDialog::accept();
}

} // namespace qorv::gui
