/*
 * Fills the options dialog from a form built from the federation and, on OK, gathers the boxes
 * into a new form for StoreFedOptions. The match rating choice takes a separate path: it lives in
 * QSettings under a key derived from the federation's path. Cancel writes to neither place.
 */
#include "gui/roster/FedOptionsDlg.h"

#include "gui/roster/EditorFields.h"
#include "roster/Federation.h"
#include "shell/FedSettings.h"
#include "shell/RecordEditing.h"

#include "ui_FedOptionsDlg.h"

#include <QSettings>

namespace qorv::gui {

namespace {

// The boxes keep one character less than the colour fields, as the dialog always did.
constexpr std::size_t kColorTyping = CFederation::kColorWidth - 1;

} // namespace

// Without a key the answer is false and the settings aren't read; a key with no stored value also
// gives false. QSettings built without arguments relies on the application and organization names,
// which main sets before any window opens.
bool RatesMatches(const CFederation& federation) {
    const auto key = FedRatingsKey(federation.m_path);
    return key && QSettings().value(ToQt(*key), false).toBool();
}

// Does nothing when the path yields no key. Turning the option off stores false rather than
// removing the entry.
void SetRatesMatches(const CFederation& federation, bool on) {
    if (const auto key = FedRatingsKey(federation.m_path))
        QSettings().setValue(ToQt(*key), on);
}

CFedOptionsDlg::CFedOptionsDlg(CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CFedOptionsDlg>()), m_federation(federation) {
    m_ui->setupUi(this);
    const SFedOptionsForm form = FedOptionsFormOf(federation);
    SetTextBox(m_ui->nameEdit, form.name, CFederation::kNameWidth);
    SetTextBox(m_ui->ownerEdit, form.owner, CFederation::kOwnerWidth);
    SetTextBox(m_ui->websiteEdit, form.website, CFederation::kWebsiteWidth);
    SetTextBox(m_ui->fontColorEdit, form.fontColor, kColorTyping);
    SetTextBox(m_ui->backgroundColorEdit, form.backgroundColor, kColorTyping);
    // STATMAX travels as text in both directions, and no width limit is put on its box here,
    // unlike the boxes above.
    m_ui->statMaxEdit->setText(ToQt(form.statMax));
    m_ui->includeCommentaryCheck->setChecked(form.includeCommentary);
    m_ui->blockFormatCheck->setChecked(form.blockFormat);
    m_ui->onlyEndingsCheck->setChecked(form.onlyEndings);
    m_ui->matchHeadingsCheck->setChecked(form.matchHeadings);
    m_ui->rateMatchesCheck->setChecked(RatesMatches(federation));
    // Kept by the file's path, so a federation not saved yet has nowhere to keep it.
    if (federation.m_path.empty()) {
        // The disabled state is also what accept tests before it stores the rating choice.
        m_ui->rateMatchesCheck->setEnabled(false);
        m_ui->rateMatchesCheck->setToolTip(tr("Save the federation first to rate its matches"));
    }
    connect(m_ui->okButton, &QPushButton::clicked, this, &CFedOptionsDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CFedOptionsDlg::reject);
}

CFedOptionsDlg::~CFedOptionsDlg() = default;

// The form starts fresh, so each field shown by the constructor has to be read back here; one left
// out would reach StoreFedOptions with its default value.
void CFedOptionsDlg::accept() {
    SFedOptionsForm form;
    form.name = Text(m_ui->nameEdit);
    form.owner = Text(m_ui->ownerEdit);
    form.website = Text(m_ui->websiteEdit);
    form.statMax = Text(m_ui->statMaxEdit);
    form.fontColor = Text(m_ui->fontColorEdit);
    form.backgroundColor = Text(m_ui->backgroundColorEdit);
    form.includeCommentary = m_ui->includeCommentaryCheck->isChecked();
    form.blockFormat = m_ui->blockFormatCheck->isChecked();
    form.onlyEndings = m_ui->onlyEndingsCheck->isChecked();
    form.matchHeadings = m_ui->matchHeadingsCheck->isChecked();
    StoreFedOptions(form, m_federation);
    // This takes effect in the desktop's settings at once, whether or not the federation file is
    // saved afterwards.
    if (m_ui->rateMatchesCheck->isEnabled())
        SetRatesMatches(m_federation, m_ui->rateMatchesCheck->isChecked());
    QDialog::accept();
}

} // namespace qorv::gui
