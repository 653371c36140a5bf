/*
 * Runs the setup form of a match: the constructor fills the lists from the federation, Prepare
 * loads the default gimmick, Fill puts a booked match into the controls, and accept gathers them
 * into one choice for BookMatch. The run-in boxes show one wrestler at a time, so m_rows holds the
 * flags of the whole roster and RefreshRunIns moves them between boxes and rows. A new gimmick,
 * whether picked by the user or set by the dialog, needs BuildWinsBy to list its finishes again.
 * The entry is handed over for booking only in accept, so cancelling leaves it as it was.
 */
#include "gui/booking/MatchDlg.h"

#include "ui_MatchDlg.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "gui/booking/BookingSupport.h"
#include "platform/Desktop.h"
#include "roster/Federation.h"

#include <algorithm>

namespace qorv::gui {

namespace {

constexpr const char* kPositions[4] = {"One", "Two", "Three", "Four"};
// Indexed by the number of participants, so 2 gives "Singles Match".
constexpr const char* kTitles[5] = {"", "", "Singles Match", "Triple Threat Match",
                                    "Four Way Match"};

} // namespace

// m_random is a reference that may bind to m_ownRandom, so m_ownRandom has to stay declared before
// it in the class.
CMatchDlg::CMatchDlg(CCardEntry& entry, CFederation& federation, QWidget* parent, CRandom* random)
    : QDialog(parent), m_ui(std::make_unique<Ui::CMatchDlg>()), m_entry(entry),
      m_federation(federation), m_ownRandom(Clock().Seconds()),
      m_random(random ? *random : m_ownRandom), m_count(ParticipantCount(entry.m_kind)),
      m_tag(IsTagKind(entry.m_kind)) {
    m_ui->setupUi(this);
    setWindowTitle(kTitles[m_count]);
    // Button 0 leaves the winner open and button p + 1 stands for participant p; the loops below
    // and accept rely on this shift.
    m_winners = {m_ui->winDecides, m_ui->win1, m_ui->win2, m_ui->win3, m_ui->win4};
    m_participants = {m_ui->participant1, m_ui->participant2, m_ui->participant3,
                      m_ui->participant4};
    m_attacks = {m_ui->attacks1, m_ui->attacks2, m_ui->attacks3, m_ui->attacks4};
    QLabel* vs[3] = {m_ui->vs1, m_ui->vs2, m_ui->vs3};

    // Both calls come before any list is filled, because the lists take their names and indexes
    // from the federation as it stands afterwards.
    m_federation.Tidy();
    ShowFirstNames(m_federation);
    FillTitles(m_ui->titleList, m_federation, m_tag);

    m_ui->winDecides->setText(m_count == 2 ? " Qorv Decides Winner" : "Let Qorv Decide");
    const std::string side = m_tag ? "Team " : "Wrestler ";
    for (int p = 0; p < 4; ++p) {
        const bool used = p < m_count;
        m_winners[p + 1]->setVisible(used);
        m_participants[p]->setVisible(used);
        m_attacks[p]->setVisible(used);
        if (p < 3)
            vs[p]->setVisible(p + 1 < m_count);
        m_winners[p + 1]->setText(Q(side + kPositions[p] + " Wins"));
        m_attacks[p]->setText(Q("Attacks " + side + kPositions[p]));
        // The lists are sorted by name, so each line carries its roster index as item data;
        // Participants and Fill go by that and not by the row.
        if (m_tag) {
            for (int team : TeamsByName(m_federation))
                m_participants[p]->addItem(Q(m_federation.m_teams[team]->m_name), team);
        } else {
            for (int wrestler : WrestlersByName(m_federation))
                m_participants[p]->addItem(Q(m_federation.m_wrestlers[wrestler]->m_displayName),
                                           wrestler);
        }
        // Different participants from the start, where the roster has enough of them.
        m_participants[p]->setCurrentIndex(std::min(p, m_participants[p]->count() - 1));
    }
    // Unlike the participant lists this one stays in roster order, so its row number is the
    // wrestler's index and also the index into m_rows.
    for (int r = 0; r < m_federation.m_wrestlerCount; ++r)
        m_ui->runInList->addItem(Q(m_federation.m_wrestlers[r]->m_displayName));
    m_rows.assign(m_federation.m_wrestlerCount, {});
    m_ui->runInList->setCurrentRow(0);
    m_ui->winDecides->setChecked(true);

    // Connected only now, so that filling the lists above does not set off RefreshRunIns on a
    // half-built form.
    connect(m_ui->runInList, &QListWidget::currentRowChanged, this, &CMatchDlg::RefreshRunIns);
    for (QComboBox* list : m_participants)
        connect(list, &QComboBox::currentIndexChanged, this, &CMatchDlg::RefreshRunIns);
    for (QRadioButton* button : m_winners)
        connect(button, &QRadioButton::toggled, this, &CMatchDlg::RefreshRunIns);
    m_picker = std::make_unique<CGimmickPicker>(m_ui->gimmickList, m_gimmickPath, m_gimmick,
                                                [this] { BuildWinsBy(); });
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok, &QPushButton::clicked, this, &CMatchDlg::accept);
}

CMatchDlg::~CMatchDlg() = default;

bool CMatchDlg::Prepare() {
    m_gimmickPath = DefaultGimmickPath(m_entry.m_kind);
    if (!m_gimmick.Load(m_gimmickPath)) {
        ShowMessage(kGimmickNotFound);
        return false;
    }
    // Show does not run the picker's callback, so the finishes have to be built here as well.
    m_picker->Show();
    BuildWinsBy();
    RefreshRunIns();
    return true;
}

// Expects the lists to be filled already. A participant no longer found keeps the line selected so
// far, and a title no longer found falls back to row 0, the non-title line.
void CMatchDlg::Fill(const CCardEntry& booked) {
    const SMatchChoice choice = ChoiceOfEntry(booked, m_federation);
    CGimmick gimmick;
    if (!choice.gimmickPath.empty() && gimmick.Load(choice.gimmickPath)) {
        m_gimmickPath = choice.gimmickPath;
        m_gimmick = std::move(gimmick);
        m_picker->Show();
        BuildWinsBy();
    }
    for (int p = 0; p < m_count && p < static_cast<int>(choice.participants.size()); ++p) {
        const int index = m_participants[p]->findData(choice.participants[p]);
        if (index >= 0)
            m_participants[p]->setCurrentIndex(index);
    }
    m_ui->titleList->setCurrentIndex(std::max(0, m_ui->titleList->findText(Q(choice.title))));
    // The winner counts from 0 and the buttons are shifted by one, so -1 checks the button that
    // leaves it open and 1 checks the second participant's.
    m_winners[choice.winner + 1]->setChecked(true);
    // Has to follow BuildWinsBy, which sets the selection back to row 0.
    if (choice.wayOption < m_ui->winsBy->count())
        m_ui->winsBy->setCurrentIndex(choice.wayOption);
    // Run-ins come after participants and winner, since changing those controls fires
    // RefreshRunIns, which would write the old state of the boxes over the current row.
    for (const SRunIn& runIn : choice.runIns)
        if (runIn.wrestler < static_cast<int>(m_rows.size()))
            m_rows[runIn.wrestler] = runIn.attacks;
    // The boxes show the current row's flags before the refresh reads them back.
    if (m_current >= 0 && m_current < static_cast<int>(m_rows.size()))
        for (int j = 0; j < m_count; ++j)
            m_attacks[j]->setChecked(m_rows[m_current][j]);
    RefreshRunIns();
}

void CMatchDlg::BuildWinsBy() {
    m_ui->winsBy->clear();
    m_ui->winsBy->addItem(Q(kLetQorvBook));
    // The options are built in a scratch entry, so m_entry stays untouched while the user tries
    // out gimmicks. They count from 1, which makes row k of the list option k and leaves row 0 for
    // letting Qorv book the finish.
    auto options = std::make_unique<CCardEntry>();
    BuildWayOptions(m_gimmick, *options);
    for (int k = 1; k <= options->m_wayOptionCount; ++k)
        m_ui->winsBy->addItem(Q(WayOptionText(m_gimmick, options->m_wayOptions[k])));
    m_ui->winsBy->setCurrentIndex(0);
}

std::vector<int> CMatchDlg::Participants() const {
    std::vector<int> participants;
    for (int p = 0; p < m_count; ++p)
        participants.push_back(m_participants[p]->currentData().toInt());
    return participants;
}

// Saves the boxes to the row they belong to before moving on: going from row 2 to row 5 stores
// them in m_rows[2], sets m_current to 5 and loads m_rows[5]. Without that order the flags of one
// wrestler would land on another. With no wrestlers there is nothing to keep.
void CMatchDlg::RefreshRunIns() {
    if (m_rows.empty())
        return;
    if (m_current >= 0 && m_current < static_cast<int>(m_rows.size()))
        for (int j = 0; j < m_count; ++j)
            m_rows[m_current][j] = m_attacks[j]->isChecked();
    const int selected = m_ui->runInList->currentRow();
    if (selected >= 0)
        m_current = selected;
    // Someone in the match cannot also run in, so his flags are cleared and the boxes disabled.
    // This is why a change of participants triggers a refresh too.
    const bool takesPart = TakesPart(m_entry.m_kind, Participants(), m_current, m_federation);
    if (takesPart)
        m_rows[m_current] = {};
    for (int j = 0; j < m_count; ++j) {
        m_attacks[j]->setEnabled(!takesPart);
        m_attacks[j]->setChecked(m_rows[m_current][j]);
    }
}

void CMatchDlg::accept() {
    // The boxes of the current row may have been ticked since the last refresh, so they are stored
    // before m_rows is read.
    RefreshRunIns();
    SMatchChoice choice;
    choice.participants = Participants();
    choice.gimmickPath = m_gimmickPath;
    choice.title = S(m_ui->titleList->currentText());
    // Starts at 1: with the deciding button checked, choice.winner keeps its initial value.
    for (int b = 1; b <= m_count; ++b)
        if (m_winners[b]->isChecked())
            choice.winner = b - 1;
    choice.wayOption = std::max(0, m_ui->winsBy->currentIndex());
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        // A participant's flags, set before he was picked and no longer shown, are
        // dropped rather than refusing the match for them.
        if (TakesPart(m_entry.m_kind, choice.participants, r, m_federation))
            continue;
        SRunIn runIn{r, m_rows[r]};
        // One attack is enough to book the run-in, and the break keeps it from being added twice:
        // flags on participants 2 and 3 give a single entry.
        for (int j = 0; j < m_count; ++j)
            if (runIn.attacks[j]) {
                choice.runIns.push_back(runIn);
                break;
            }
    }
    // A refusal leaves the dialog open with its settings, so the user can correct them and try
    // again.
    if (const auto refusal = BookMatch(choice, m_gimmick, m_federation, m_entry, m_random)) {
        ShowMessage(*refusal);
        return;
    }
    QDialog::accept();
}

} // namespace qorv::gui
