// The wrestler editor driven through its widgets: checks and messages, the changes that
// stay after Cancel, the pickers, ".HTML" and ".QIM".

#include "gui/roster/WrestlerDlg.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "shell/WrestlerEditing.h"

#include "GuiSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace qorv;

namespace {

using qorv::test::Child;

// Drives the wrestler editor through its widgets and compares the wrestler and the federation with
// what was entered. Each test starts with a wrestler called Ace who knows one move, an empty
// federation that he is not part of, and an empty move library. The editor works on references to
// the wrestler and the federation, so the tests can see which changes arrive at once and which
// wait for Ok. Pickers and the move editor are modal, so their callbacks are registered before the
// button that opens them is pressed.
CMove NamedMove(const std::string& name) {
    CMove move;
    move.m_name = name;
    move.m_texts[0] = "#ATT# hits #REC#";
    return move;
}

// Selects a line of a list by its text and presses a button of the same dialog.
void Pick(QWidget* dialog, const QString& line, const char* button) {
    auto* list = Child<QListWidget>(dialog, "list");
    // The match takes letter case into account, so "suplex" does not find "Suplex". With no match
    // the current line stays as it was and the button is pressed all the same.
    const auto items = list->findItems(line, Qt::MatchExactly);
    if (!items.isEmpty())
        list->setCurrentItem(items.first());
    Child<QPushButton>(dialog, button)->click();
}

} // namespace

class WrestlerDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_seam = std::make_unique<test::CGuiSeam>();
        m_federation = std::make_unique<CFederation>();
        m_wrestler = std::make_unique<CWrestler>();
        m_wrestler->m_name = "Ace";
        m_wrestler->AppendMove(NamedMove("Suplex"));
        // The library is shared by the whole program, so each test adds just the moves it needs.
        MovesLibrary().Clear();
    }
    void cleanup() {
        MovesLibrary().Clear();
        // The wrestler, the federation and the seam go in the reverse of the order in which they
        // were made.
        m_wrestler.reset();
        m_federation.reset();
        m_seam.reset();
    }

    // Each row gets one check further than the row before: name, moves, name already taken,
    // weight, and then acceptance with an empty message.
    void okChecksStopAtTheFirstFailingOne_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << false << "" << kWrestlerNameRequired;
        QTest::newRow("no moves") << "Rock;The Rock" << false << "" << kWrestlerMovesRequired;
        // The federation's wrestler is "Rock;Rocky". "Rock;The Rock" shares its first alternative,
        // Rock, and is refused.
        QTest::newRow("first alternative taken")
            << "Rock;The Rock" << true << "" << kWrestlerExists;
        // The message is about the weight, so "rock" has passed the check for a taken name: that
        // comparison heeds letter case.
        QTest::newRow("other letter case") << "rock" << true << "" << kWrestlerWeightRequired;
        QTest::newRow("accepted") << "rock" << true << "abc"
                                  << "";
    }
    void okChecksStopAtTheFirstFailingOne() {
        QFETCH(QString, names);
        QFETCH(bool, moves);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        auto other = std::make_unique<CWrestler>();
        other->m_name = "Rock;Rocky";
        m_federation->AddWrestler(std::move(other));
        // The moves have to be cleared before the editor is built on this wrestler.
        if (!moves)
            m_wrestler->ClearMoves();
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        Child<QLineEdit>(&dialog, "namesEdit")->setText(names);
        Child<QLineEdit>(&dialog, "weightEdit")->setText(weight);
        Child<QPushButton>(&dialog, "okButton")->click();
        auto& messages = m_seam->Desktop().messages;
        if (message.isEmpty()) {
            QVERIFY(messages.empty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(m_wrestler->m_name, std::string("rock"));
            // The typed weight "abc" holds no number, and Ok stores 225 in its place.
            QCOMPARE(m_wrestler->m_weight, std::string("225"));
            QCOMPARE(m_federation->m_changed, true);
        } else {
            // A single message shows that checking stopped at the first failure. In the "no name"
            // row the moves and the weight are missing too.
            QCOMPARE(messages.size(), size_t(1));
            QCOMPARE(QString::fromStdString(messages[0].text), message);
            QCOMPARE(QString::fromStdString(messages[0].title), QString("Qorv Message"));
            // A refused Ok writes nothing back, so the wrestler keeps the name he had when the
            // editor opened.
            QCOMPARE(m_wrestler->m_name, std::string("Ace"));
        }
    }

    void typingKeepsFieldAndLineEndsOut() {
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        auto* names = Child<QLineEdit>(&dialog, "namesEdit");
        names->clear();
        // The text is typed key by key so that the field's own input rules apply to each
        // character. The bar is dropped and the rest is kept.
        QTest::keyClicks(names, "Big|Show");
        QCOMPARE(names->text(), QString("BigShow"));
        auto* weight = Child<QLineEdit>(&dialog, "weightEdit");
        weight->clear();
        QTest::keyClicks(weight, "1234567");
        // Seven digits are typed and the first five stay. The field for wins below keeps four of
        // six.
        QCOMPARE(weight->text(), QString("12345"));
        auto* wins = Child<QLineEdit>(&dialog, "winsEdit");
        wins->clear();
        QTest::keyClicks(wins, "123456");
        QCOMPARE(wins->text(), QString("1234"));
    }

    void statisticsChangeAtOnceAndStayAfterCancel() {
        // The three statistics start where a button must do nothing: strength at the maximum of 5,
        // speed already above it, and vitality at 0.
        m_federation->m_statMax = 5;
        m_wrestler->m_strength = 5;
        m_wrestler->m_speed = 8; // above a lowered STATMAX
        m_wrestler->m_vitality = 0;
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        Child<QToolButton>(&dialog, "raiseStrength")->click();
        Child<QToolButton>(&dialog, "raiseSpeed")->click();
        Child<QToolButton>(&dialog, "lowerVitality")->click();
        QCOMPARE(m_wrestler->m_strength, 5);
        // Raise leaves 8 alone. It neither goes to 9 nor pulls the value down to the maximum of 5.
        QCOMPARE(m_wrestler->m_speed, 8);
        QCOMPARE(m_wrestler->m_vitality, 0);
        QCOMPARE(Child<QProgressBar>(&dialog, "speedGauge")->value(), 5); // shown full
        // Lowering goes one step from the real value and not from the gauge: 8 becomes 7, still
        // above the maximum.
        Child<QToolButton>(&dialog, "lowerSpeed")->click();
        Child<QToolButton>(&dialog, "raiseVitality")->click();
        Child<QPushButton>(&dialog, "cancelButton")->click();
        // Both steps were written to the wrestler when the buttons were pressed, so Cancel has
        // nothing left to discard.
        QCOMPARE(m_wrestler->m_speed, 7);
        QCOMPARE(m_wrestler->m_vitality, 1);
        QCOMPARE(m_federation->m_changed, true);
    }

    void movePickerAddsOnceAndStaysAfterCancel() {
        MovesLibrary().Append(NamedMove("suplex")); // his Suplex, in another letter case
        MovesLibrary().Append(NamedMove("Armbar"));
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        bool picked = false;
        test::OnNextModal(
            [](QWidget* picker) {
                QCOMPARE(picker->windowTitle(), QString("Move List - Select a move"));
                // Refused, because he already knows Suplex and moves are compared without regard
                // to letter case. Of the three presses only the first Armbar adds a move.
                Pick(picker, "suplex", "addButton");
                Pick(picker, "Armbar", "addButton");
                Pick(picker, "Armbar", "addButton");
                Child<QPushButton>(picker, "okButton")->click();
            },
            &picked);
        Child<QPushButton>(&dialog, "addMoveButton")->click();
        QVERIFY(picked);
        Child<QPushButton>(&dialog, "cancelButton")->click();
        // One move to begin with plus one Armbar makes 2. Cancel does not take the added move
        // away.
        QCOMPARE(m_wrestler->m_moveCount, 2);
        QCOMPARE(m_wrestler->m_moves[1]->m_name, std::string("Armbar"));
        QCOMPARE(Child<QListWidget>(&dialog, "movesList")->count(), 2);
        QCOMPARE(m_federation->m_changed, true);
    }

    void movePickerTakesSeveralAndReturnInTheFindBoxAdds() {
        for (const char* name : {"Armbar", "Powerbomb", "Powerslam", "Suplex"})
            MovesLibrary().Append(NamedMove(name));
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        bool picked = false;
        test::OnNextModal(
            [](QWidget* picker) {
                auto* filter = Child<QLineEdit>(picker, "filter");
                QVERIFY(filter->isVisibleTo(picker));
                // "Powers" leaves only Powerslam. The shorter "Power" would leave Powerbomb as
                // well.
                QTest::keyClicks(filter, "Powers");
                QTest::keyClick(filter, Qt::Key_Return); // adds Powerslam, stays open
                QVERIFY(picker->isVisible());
                // With the filter cleared all four moves are listed again, and rows 0 and 1 are
                // Armbar and Powerbomb.
                filter->clear();
                auto* list = Child<QListWidget>(picker, "list");
                // Starts from no selection, so the two lines chosen next are all that Add takes.
                list->clearSelection();
                list->item(0)->setSelected(true); // Armbar
                list->item(1)->setSelected(true); // Powerbomb
                Child<QPushButton>(picker, "addButton")->click();
                Child<QPushButton>(picker, "okButton")->click();
            },
            &picked);
        Child<QPushButton>(&dialog, "addMoveButton")->click();
        QVERIFY(picked);
        // His Suplex, one move added with Return and two added together make 4. New moves go to
        // the end, in the order they were added.
        QCOMPARE(m_wrestler->m_moveCount, 4);
        QCOMPARE(m_wrestler->m_moves[1]->m_name, std::string("Powerslam"));
        QCOMPARE(m_wrestler->m_moves[2]->m_name, std::string("Armbar"));
        QCOMPARE(m_wrestler->m_moves[3]->m_name, std::string("Powerbomb"));
    }

    void randSetAndAddFileThroughThePicker() {
        // None of the ten is called Suplex, so he can end with at most his own move and these ten,
        // 11 in all.
        for (int i = 0; i < 10; ++i)
            MovesLibrary().Append(NamedMove("Library " + std::to_string(i)));
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        bool picked = false;
        test::OnNextModal(
            [](QWidget* picker) {
                // The picker's button named editButton carries the random set here. In the title
                // picker below the same button is disabled.
                auto* randSet = Child<QPushButton>(picker, "editButton");
                QCOMPARE(randSet->text(), QString("&Rand Set"));
                randSet->click();
                randSet->click();
                Child<QPushButton>(picker, "okButton")->click();
            },
            &picked);
        Child<QPushButton>(&dialog, "addMoveButton")->click();
        QVERIFY(picked);
        // The set is random, so only its limits can be checked: something was added, and two sets
        // in a row brought in no move twice.
        QVERIFY(m_wrestler->m_moveCount > 1);
        QVERIFY(m_wrestler->m_moveCount <= 11);
        QCOMPARE(Child<QListWidget>(&dialog, "movesList")->count(), m_wrestler->m_moveCount);

        // "&Add File" on a missing file: the moves file message, nothing added, picker closed.
        const int count = m_wrestler->m_moveCount;
        m_seam->Desktop().files.push_back(m_seam->Path("moves/missing.qms"));
        // The flag is still true from the first picker and has to be reset, or the second check
        // would pass without a picker.
        picked = false;
        // The callback presses nothing but Add File. The click on the editor's button can return
        // only once the picker has closed by itself.
        test::OnNextModal(
            [](QWidget* picker) { Child<QPushButton>(picker, "removeButton")->click(); }, &picked);
        Child<QPushButton>(&dialog, "addMoveButton")->click();
        QVERIFY(picked);
        QCOMPARE(m_wrestler->m_moveCount, count);
        QCOMPARE(m_seam->Desktop().messages.back().text,
                 std::string("The moves file could not be found, make sure it is in the Qorv "
                             "directory."));
        QCOMPARE(m_seam->Desktop().choices.back().filter,
                 std::string("QORV Move files (*.qms)|*.qms|All files (*.*)|*.*||"));
    }

    void titlePickerAsksThenTakesTheTitleFromItsHolderAtOnce() {
        for (auto [name, team] : {std::pair{"World", 0}, std::pair{"Tag", 1}}) {
            auto title = std::make_unique<CTitle>();
            title->m_name = name;
            title->m_isTeamTitle = team;
            m_federation->AddTitle(std::move(title));
        }
        auto holder = std::make_unique<CWrestler>();
        holder->m_name = "Holder";
        holder->m_titles[0] = "World";
        // Taken before the pointer is moved into the federation. Moving a unique_ptr leaves the
        // object where it is, so the reference stays valid.
        CWrestler& held = *holder;
        m_federation->AddWrestler(std::move(holder));
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        bool picked = false;
        // Asked first: No keeps the champion's title, Yes takes it.
        m_seam->Desktop().answers = {EAnswer::No, EAnswer::Yes};
        test::OnNextModal(
            [&](QWidget* picker) {
                auto* list = Child<QListWidget>(picker, "list");
                QCOMPARE(list->count(), 1); // singles titles only
                QVERIFY(!Child<QPushButton>(picker, "editButton")->isEnabled());
                Pick(picker, "World", "addButton");
                QVERIFY(held.HoldsTitle("World"));
                Pick(picker, "World", "addButton");
                QVERIFY(!held.HoldsTitle("World"));
                Child<QPushButton>(picker, "okButton")->click();
            },
            &picked);
        Child<QPushButton>(&dialog, "addTitleButton")->click();
        QVERIFY(picked);
        const auto& messages = m_seam->Desktop().messages;
        // One question for each press of Add, and none from Ok or the picker's closing.
        QCOMPARE(messages.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(messages[0].text),
                 QString("Take the World title from Holder?"));
        Child<QPushButton>(&dialog, "cancelButton")->click();
        // The title leaves its holder at once and Cancel does not give it back. After Cancel,
        // neither wrestler holds it.
        QVERIFY(!held.HoldsTitle("World"));
        QVERIFY(!m_wrestler->HoldsTitle("World")); // his own list waits for "&Ok"
    }

    void qimLeavesTheRecordAndTheFederationAlone() {
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        // Typed but never confirmed, so writing the file must not store it: the wrestler's
        // hometown is still empty afterwards.
        Child<QLineEdit>(&dialog, "hometownEdit")->setText("Elsewhere");
        // The file name is queued before the button asks for it.
        m_seam->Desktop().files.push_back(m_seam->Path("ace.qim"));
        Child<QPushButton>(&dialog, "qimButton")->click();
        QVERIFY(QFile::exists(QString::fromStdString(m_seam->Path("ace.qim"))));
        QCOMPARE(m_wrestler->m_hometown, std::string());
        QCOMPARE(m_federation->m_changed, false);
        QVERIFY(m_seam->Desktop().messages.empty());
    }

    void htmlStoresTheWeightAsTypedAndOffersThePage() {
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        // This button stores "0" just as typed, whereas Ok refuses an empty weight and turns "abc"
        // into 225.
        Child<QLineEdit>(&dialog, "weightEdit")->setText("0");
        // The Yes accepts the offer to open the page. It is queued first because the question
        // comes during the click.
        m_seam->Desktop().answers.push_back(EAnswer::Yes);
        Child<QPushButton>(&dialog, "htmlButton")->click();
        QCOMPARE(m_wrestler->m_weight, std::string("0"));
        QCOMPARE(m_seam->Desktop().opened.size(), size_t(1));
        // The page takes its name from the wrestler, Ace, and lies in the seam's directory.
        QCOMPARE(m_seam->Desktop().opened[0], m_seam->Path("Ace.htm"));
        QCOMPARE(m_federation->m_changed, false);
        // Rejected is also the value a QDialog has before it is closed, so this rules out only an
        // accepted dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected)); // not closed with OK
    }

    void editingAMoveComparesWithTheOtherLinesOnly() {
        // A second move is needed, so that the edited line has another one to clash with.
        m_wrestler->AppendMove(NamedMove("Slam"));
        gui::CWrestlerDlg dialog(*m_wrestler, *m_federation);
        auto* moves = Child<QListWidget>(&dialog, "movesList");
        moves->setCurrentRow(1);
        bool edited = false;
        test::OnNextModal(
            [this](QWidget* editor) {
                auto* name = Child<QLineEdit>(editor, "nameEdit");
                // Differs from his first move only in letter case and is refused. The editor stays
                // open, so another name can be tried in the same callback.
                name->setText("SUPLEX"); // the other line
                Child<QPushButton>(editor, "okButton")->click();
                QCOMPARE(m_seam->Desktop().messages.back().text,
                         std::string("Each move must be given a unique name"));
                // Matches the old name of the edited move apart from letter case. It is accepted,
                // because that move is not compared with itself.
                name->setText("SLAM"); // its own line is out of the list
                Child<QPushButton>(editor, "okButton")->click();
            },
            &edited);
        Child<QPushButton>(&dialog, "editMoveButton")->click();
        QVERIFY(edited);
        QCOMPARE(m_wrestler->m_moves[1]->m_name, std::string("SLAM"));
        QCOMPARE(moves->item(1)->text(), QString("SLAM"));
        // The edited move keeps its place and stays current, which the Remove button below depends
        // on.
        QCOMPARE(moves->currentRow(), 1);

        Child<QPushButton>(&dialog, "removeMoveButton")->click();
        // Remove takes the current line, row 1 of two, and leaves one move.
        QCOMPARE(m_wrestler->m_moveCount, 1);
        QCOMPARE(moves->currentRow(), 0); // the new last line
    }

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
    std::unique_ptr<CFederation> m_federation;
    // Declared last and so destroyed first, before the federation and the seam.
    std::unique_ptr<CWrestler> m_wrestler;
};

QTEST_MAIN(WrestlerDlgTest)
#include "WrestlerDlgTest.moc"
