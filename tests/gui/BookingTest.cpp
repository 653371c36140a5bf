// Book a Card and the entry dialogs, driven through their widgets on the bundled sample
// federation and gimmicks.

#include "GuiSupport.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "card/CardView.h"
#include "gui/booking/BattleRoyalDlg.h"
#include "gui/booking/BookCardDlg.h"
#include "gui/booking/CardRunnerDlg.h"
#include "gui/booking/CrewChangeDlg.h"
#include "gui/booking/MatchDlg.h"
#include "gui/booking/TextBlockDlg.h"
#include "gui/booking/TournamentDlg.h"
#include "gui/roster/FedOptionsDlg.h"
#include "roster/Federation.h"
#include "runner/CardRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace qorv;
using namespace qorv::gui;
using qorv::test::CGuiSeam;
using qorv::test::CopySampleProgramDir;
using qorv::test::OnNextModal;

namespace {

using qorv::test::Child;
using qorv::test::Click;
using qorv::test::FileText;

} // namespace

// Qt Test calls each private slot as a test of its own, with init before it and cleanup after it;
// a slot whose name ends in _data supplies the rows for the slot it is named after. The helpers
// above the slots are plain members and are not run as tests. Most tests work the same way: queue
// the answers for choosers and questions on the scripted desktop, click a widget, then compare the
// card or entry with what the widgets show.
class CBookingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CGuiSeam> m_seam;
    // The dialogs work on this object by reference, so a test's dialogs have to be gone before
    // cleanup resets it; being locals of the test, they are.
    std::unique_ptr<CFederation> m_federation;

    CScriptedDesktop& Seam() { return m_seam->Desktop(); }
    // Gives the texts without the titles. The desktop keeps collecting over the whole test, so a
    // test that checks a later step alone clears the messages first.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& message : Seam().messages)
            texts.push_back(message.text);
        return texts;
    }

    // Adds an entry of `kind` through Book a Card, acting on its dialog with `act`.
    void AddEntry(CBookCardDlg& card, int kind, std::function<void(QWidget*)> act = {}) {
        // The kind's number serves directly as the row, so the lines of kindList must stand in the
        // order of the entry kinds.
        Child<QListWidget>(&card, "kindList")->setCurrentRow(kind);
        // Without an act no dialog is expected, as for a commercial break, and there is nothing to
        // wait for. With one, done turns true only once the dialog has been handled, and the
        // handler must be set before the click that opens the dialog.
        bool done = !act;
        if (act)
            OnNextModal(act, &done);
        Click(&card, "add");
        // A failed check here returns from this helper alone; the calling test goes on to its next
        // line, though it is already marked as failed.
        QVERIFY(done);
    }
    // The card's entries by list text, when the card list shows them in the same order;
    // else both.
    static QString CardOrder(CBookCardDlg& card) {
        // Agreement gives one run of texts such as "ABC", a mismatch something like "ABC but ACB".
        // One comparison in a test thus checks both the card and its list, and a failure shows
        // both.
        auto* list = Child<QListWidget>(&card, "cardList");
        QString entries, lines;
        for (int i = 0; i < card.Card().m_entryCount; ++i)
            entries += QString::fromStdString(card.Card().m_entries[i]->m_listText);
        for (int i = 0; i < list->count(); ++i)
            lines += list->item(i)->text();
        return entries == lines ? entries : entries + " but " + lines;
    }
    static void TextBlock(QWidget* dialog, const QString& description) {
        Child<QLineEdit>(dialog, "description")->setText(description);
        Click(dialog, "ok");
    }
    // Distinct participants (list items 0, 1, ...) and "&Ok".
    static void DistinctAndOk(QWidget* dialog) {
        // Sets all four boxes whatever the kind: a match of two or three hides the rest, but they
        // still exist and can be set. The same helper therefore serves each match kind.
        for (int p = 1; p <= 4; ++p)
            Child<QComboBox>(dialog, ("participant" + std::to_string(p)).c_str())
                ->setCurrentIndex(p - 1);
        Click(dialog, "ok");
    }
    static void FourParticipantsAndOk(QWidget* dialog) {
        // Row 0 is a different wrestler each time, because an added one leaves the roster list.
        // Four is the least number the dialog accepts.
        auto* roster = Child<QListWidget>(dialog, "rosterList");
        for (int i = 0; i < 4; ++i) {
            roster->setCurrentRow(0);
            Click(dialog, "addParticipant");
        }
        Click(dialog, "ok");
    }

    // One entry of each of the twelve kinds, every match between distinct participants.
    void BookEveryKind(CBookCardDlg& card) {
        // Picks the first definite finish rather than leaving it open, so that the tests that save
        // this card also carry a forced finish through the file.
        AddEntry(card, kSingles, [](QWidget* d) {
            Child<QComboBox>(d, "winsBy")->setCurrentIndex(1);
            DistinctAndOk(d);
        });
        AddEntry(card, kThreeWay, DistinctAndOk);
        AddEntry(card, kFourWay, DistinctAndOk);
        AddEntry(card, kTag, DistinctAndOk);
        AddEntry(card, kThreeWayTag, DistinctAndOk);
        AddEntry(card, kFourWayTag, DistinctAndOk);
        AddEntry(card, kTagElimination, DistinctAndOk);
        AddEntry(card, kBattleRoyal, FourParticipantsAndOk);
        AddEntry(card, kTextBlock, [](QWidget* d) { TextBlock(d, "Backstage"); });
        // No act is passed, since this kind is added without a dialog.
        AddEntry(card, kCommercialBreak);
        AddEntry(card, kCrewChange, [](QWidget* d) {
            Child<QComboBox>(d, "commentator1")->setCurrentIndex(2);
            Click(d, "ok");
        });
        AddEntry(card, kTournament, [](QWidget* d) {
            for (int s = 1; s <= 8; ++s)
                Child<QComboBox>(d, ("slot" + std::to_string(s)).c_str())->setCurrentIndex(s);
            Click(d, "ok");
        });
        // The helper's own checks do not stop the caller, so this count is what shows that each of
        // the twelve additions arrived.
        QCOMPARE(card.Card().m_entryCount, 12);
    }

private slots:
    // The seam comes first because it owns the paths: the sample files are copied to its
    // directory, and the federation is loaded from there. Each test so starts from an unchanged
    // sample.
    void init() {
        m_seam = std::make_unique<CGuiSeam>();
        CopySampleProgramDir(m_seam->Path(""));
        m_federation = std::make_unique<CFederation>();
        QVERIFY(m_federation->Load(m_seam->Path("sample.qfd")));
    }
    // Undoes init in reverse, so the federation goes while the seam it was loaded under still
    // stands.
    void cleanup() {
        m_federation.reset();
        m_seam.reset();
    }

    // Follows the card and the visible list through each button and its keyboard twin, with the
    // selection checked along the way, since the next action works on the selected line.
    void addMoveRemoveAndTheSelectedText() {
        CBookCardDlg card(*m_federation);
        auto* list = Child<QListWidget>(&card, "cardList");
        auto* selected = Child<QLineEdit>(&card, "selectedText");
        for (const char* text : {"A", "B", "C"})
            AddEntry(card, kTextBlock, [text](QWidget* d) { TextBlock(d, text); });
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 2); // each new entry after the selected one
        QCOMPARE(selected->text(), QString("C"));

        // Joins the stored texts and then the list's lines without a separator: three entries in
        // step read "ABCABC". If a button moved one side and not the other, the halves would
        // differ.
        auto order = [&] {
            QString texts;
            for (int i = 0; i < card.Card().m_entryCount; ++i)
                texts += QString::fromStdString(card.Card().m_entries[i]->m_listText);
            for (int i = 0; i < list->count(); ++i)
                texts += list->item(i)->text();
            return texts;
        };
        list->setCurrentRow(0);
        Click(&card, "moveUp"); // the first line stays
        QCOMPARE(order(), QString("ABCABC"));
        list->setCurrentRow(2);
        Click(&card, "moveDown"); // the last line stays
        QCOMPARE(order(), QString("ABCABC"));
        // B moves above A and the selection goes with it to row 0, so the moveDown click further
        // on takes the same entry back without selecting it again.
        list->setCurrentRow(1);
        Click(&card, "moveUp");
        QCOMPARE(order(), QString("BACBAC"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(selected->text(), QString("B"));
        Click(&card, "moveDown");
        QCOMPARE(order(), QString("ABCABC"));
        QCOMPARE(list->currentRow(), 1);
        // The same from the keyboard.
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(order(), QString("BACBAC"));
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(order(), QString("ABCABC"));
        QCOMPARE(list->currentRow(), 1);

        // With the last line gone there is no line in its place, so the selection falls back to
        // row 1, the new end of the list.
        list->setCurrentRow(2);
        Click(&card, "remove"); // the new last line is selected
        QCOMPARE(order(), QString("ABAB"));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(selected->text(), QString("B"));
        // The second click needs no new selection: after A is removed, B takes row 0 and is
        // selected. With B gone too, the row is -1 and the text field is empty.
        list->setCurrentRow(0);
        Click(&card, "remove");
        Click(&card, "remove");
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(selected->text(), QString());

        // A cancelled entry dialog adds nothing.
        AddEntry(card, kTextBlock, [](QWidget* d) { Click(d, "cancel"); });
        // The dialog was opened and handled, as AddEntry checks, yet its entry must not reach the
        // card.
        QCOMPARE(card.Card().m_entryCount, 0);

        // A new entry goes after the selected line, and the whole line is its tooltip.
        for (const char* text : {"A", "C"})
            AddEntry(card, kTextBlock, [text](QWidget* d) { TextBlock(d, text); });
        // Going back to A is what makes this an insertion: B lands between A and C at row 1
        // instead of at the end.
        list->setCurrentRow(0);
        AddEntry(card, kTextBlock, [](QWidget* d) { TextBlock(d, "B"); });
        QCOMPARE(order(), QString("ABCABC"));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->item(1)->toolTip(), QString("B"));
    }

    // Moves rows through the list's model instead of by mouse. The card has to follow from the
    // model's change alone, as no button of the dialog is clicked.
    void aDraggedLineTakesItsEntryAlong() {
        CBookCardDlg card(*m_federation);
        auto* list = Child<QListWidget>(&card, "cardList");
        QCOMPARE(list->dragDropMode(), QAbstractItemView::InternalMove);
        for (const char* text : {"A", "B", "C", "D"})
            AddEntry(card, kTextBlock, [text](QWidget* d) { TextBlock(d, text); });
        auto order = [&] { return CardOrder(card); };
        // A drop moves the list's rows as these do: down past two lines, up to the top.
        QAbstractItemModel* rows = list->model();
        // The last number is the row in front of which the line is put, counted before the move. A
        // goes in front of row 3, which is D, giving BCAD.
        QVERIFY(rows->moveRow(QModelIndex(), 0, QModelIndex(), 3));
        QCOMPARE(order(), QString("BCAD"));
        QVERIFY(rows->moveRow(QModelIndex(), 3, QModelIndex(), 0));
        QCOMPARE(order(), QString("DBCA"));
        // Row 4 is one past the end of four lines, so B goes to the very end: DBCA becomes DCAB.
        QVERIFY(rows->moveRow(QModelIndex(), 1, QModelIndex(), 4));
        QCOMPARE(order(), QString("DCAB"));
    }

    // Every edit of the card is a step of its own: Ctrl+Z takes it back, Ctrl+Shift+Z makes it
    // again, and the Undo action names it.
    void cardEditsUndoAndRedo() {
        CBookCardDlg card(*m_federation);
        card.show();
        auto* list = Child<QListWidget>(&card, "cardList");
        for (const char* text : {"A", "B", "C"})
            AddEntry(card, kTextBlock, [text](QWidget* d) { TextBlock(d, text); });
        auto order = [&] { return CardOrder(card); };
        QAction* undo = nullptr;
        // The action is found by its shortcut among the dialog's own actions, as its text changes
        // with the step it would take back.
        for (QAction* action : card.actions())
            if (action->shortcut() == QKeySequence(QKeySequence::Undo))
                undo = action;
        QVERIFY(undo);

        list->setCurrentRow(1);
        // The step is named after the entry's text, so the caption has to be read while the
        // removal is still the latest step.
        Click(&card, "remove");
        QCOMPARE(order(), QString("AC"));
        QCOMPARE(undo->text(), QString("&Undo Remove 'B'"));
        // Shortcuts reach a window only while it is active, so the test waits for that and puts
        // the focus on the list before it sends key sequences.
        card.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&card));
        list->setFocus();
        QTest::keySequence(list, QKeySequence::Undo);
        QCOMPARE(order(), QString("ABC"));
        // A new edit after an undo replaces what could have been made again: the undone removal is
        // no longer a step, and the move now follows the three additions.
        list->setCurrentRow(0);
        Click(&card, "moveDown");
        QCOMPARE(order(), QString("BAC"));
        QTest::keySequence(list, QKeySequence::Undo);
        QCOMPARE(order(), QString("ABC"));
        QTest::keySequence(list, QKeySequence::Redo);
        QCOMPARE(order(), QString("BAC"));
        // The first undo takes back the repeated move and gives ABC; the next two take back the
        // additions of C and of B, which leaves A.
        QTest::keySequence(list, QKeySequence::Undo);
        QTest::keySequence(list, QKeySequence::Undo);
        QTest::keySequence(list, QKeySequence::Undo); // the adds, one by one
        QCOMPARE(order(), QString("A"));
    }

    void aBookedEntryIsEditedInPlace() {
        CBookCardDlg card(*m_federation);
        // The dialog is shown because the warnings label is later checked with isVisible, which is
        // false for a child of a window that is not shown.
        card.show();
        auto* list = Child<QListWidget>(&card, "cardList");
        AddEntry(card, kTextBlock, [](QWidget* d) { TextBlock(d, "Before"); });
        AddEntry(card, kSingles, DistinctAndOk);
        AddEntry(card, kTextBlock, [](QWidget* d) { TextBlock(d, "After"); });
        // Kept to tell both outcomes apart: Cancel must leave this text as it is, OK with another
        // wrestler must change it.
        const std::string before = card.Card().m_entries[1]->m_listText;

        // "&Edit…" opens the singles dialog on the entry; Cancel leaves it.
        list->setCurrentRow(1);
        bool seen = false;
        OnNextModal(
            [&](QWidget* d) {
                QCOMPARE(Child<QComboBox>(d, "participant1")->currentIndex(), 0);
                QCOMPARE(Child<QComboBox>(d, "participant2")->currentIndex(), 1);
                Click(d, "cancel");
            },
            &seen);
        Click(&card, "edit");
        QVERIFY(seen);
        QCOMPARE(card.Card().m_entries[1]->m_listText, before);

        // Return on the line: OK with a third wrestler replaces the entry where it stood.
        seen = false;
        // Changes two things at once, the opponent and the winner, so that both the list text and
        // the forced winner can be checked on the stored entry.
        OnNextModal(
            [&](QWidget* d) {
                Child<QComboBox>(d, "participant2")->setCurrentIndex(2);
                Child<QRadioButton>(d, "win1")->setChecked(true);
                Click(d, "ok");
            },
            &seen);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(seen);
        QCOMPARE(card.Card().m_entryCount, 3);
        // Winners count from 0: the win1 button stores 0, while -1 stands for leaving it to the
        // program.
        QCOMPARE(card.Card().m_entries[1]->m_forcedWinner, 0);
        QVERIFY(card.Card().m_entries[1]->m_listText != before);
        QCOMPARE(list->item(1)->text(),
                 QString::fromStdString(card.Card().m_entries[1]->m_listText));
        QCOMPARE(list->currentRow(), 1);
        // The entry behind the edited one is looked at as well, since a replacement that inserted
        // or removed a line would have moved it.
        QCOMPARE(card.Card().m_entries[2]->m_listText, std::string("After"));
        // The line as it reads, under the list and in its tip; the stored text stays the report's.
        const QString summary = QString::fromStdString(EntrySummary(*card.Card().m_entries[1]));
        // The summary is built from the entry itself and names the chosen winner. The label and
        // the end of the tooltip must both carry it.
        QVERIFY(summary.contains(" vs. ") && summary.contains(" wins"));
        QCOMPARE(Child<QLabel>(&card, "summaryText")->text(), summary);
        QVERIFY(list->item(1)->toolTip().endsWith(summary));
        QVERIFY(!Child<QLabel>(&card, "warningsText")->isVisible());
        // The same wrestler booked again: a warning, and the entry is booked all the same.
        AddEntry(card, kSingles, DistinctAndOk);
        // A warning does not block: the count rises from 3 to 4 although the same wrestlers
        // already stand in another line.
        QCOMPARE(card.Card().m_entryCount, 4);
        QVERIFY(Child<QLabel>(&card, "warningsText")->isVisible());
        QVERIFY(Child<QLabel>(&card, "warningsText")->text().contains("is booked on lines"));
        list->setCurrentRow(3);
        Click(&card, "remove");

        // A double click on a text block opens it with its words.
        seen = false;
        OnNextModal(
            [&](QWidget* d) {
                QCOMPARE(Child<QLineEdit>(d, "description")->text(), QString("Before"));
                TextBlock(d, "Opening");
            },
            &seen);
        // Emits the list's signal directly, which needs no mouse position; the edit then has to
        // start from the item given, here row 0, and not from the line selected before.
        emit list->itemDoubleClicked(list->item(0));
        QVERIFY(seen);
        QCOMPARE(card.Card().m_entries[0]->m_listText, std::string("Opening"));
    }

    // Every kind edited without a change and OK'd books the same card again.
    void everyKindEditedAndSavedReadsBackTheSame() {
        CBookCardDlg card(*m_federation);
        card.show();
        // Takes a card with all twelve kinds, so that each dialog has to show its entry and write
        // it back without loss.
        BookEveryKind(card);
        const std::string first = m_seam->Path("first.json");
        Seam().files = {first};
        Click(&card, "saveCard");
        auto* list = Child<QListWidget>(&card, "cardList");
        for (int row = 0; row < card.Card().m_entryCount; ++row) {
            // A commercial break has no dialog, so a handler set for it would be left waiting.
            if (card.Card().m_entries[row]->m_kind == kCommercialBreak)
                continue;
            list->setCurrentRow(row);
            bool seen = false;
            // OK without touching a widget: whatever the dialog failed to load from the entry
            // would now be written back as a default.
            OnNextModal([](QWidget* d) { Click(d, "ok"); }, &seen);
            Click(&card, "edit");
            QVERIFY2(seen, qPrintable(QString("row %1").arg(row)));
        }
        const std::string second = m_seam->Path("second.json");
        Seam().files = {second};
        Click(&card, "saveCard");
        // Compares the saved files whole, which covers every field the card file holds and not
        // just the texts in the list.
        QCOMPARE(FileText(second), FileText(first));
        // Opened again, it is the same card.
        Seam().files = {second};
        // Opening replaces the card by what the file says, so the third save checks reading as
        // well: a value written but not read back would be missing there.
        Click(&card, "openCard");
        const std::string third = m_seam->Path("third.json");
        Seam().files = {third};
        Click(&card, "saveCard");
        QCOMPARE(FileText(third), FileText(first));
    }

    void theReportChooserOffersTheEventWhereTheLastReportWent() {
        CBookCardDlg card(*m_federation);
        // The event name becomes the proposed file name with its blank turned into an underscore,
        // "Harbor Night" giving "Harbor_Night.htm".
        Child<QLineEdit>(&card, "eventName")->setText("Harbor Night");
        AddEntry(card, kCommercialBreak);
        std::filesystem::create_directories(m_seam->Path("shows"));
        // The answer lies outside the proposed results directory on purpose: the next chooser has
        // to open in shows, where this report went.
        Seam().files = {m_seam->Path("shows/harbor.htm")};
        Click(&card, "runCard");
        QCOMPARE(Seam().choices.back().initialName, std::string("Harbor_Night.htm"));
        QCOMPARE(Seam().choices.back().directory, m_seam->Path("results/"));

        // A second dialog is used, so the directory must have been kept outside the first one.
        CBookCardDlg next(*m_federation);
        // Text is checked before html is unchecked, as the last checked format cannot be
        // unchecked.
        Child<QCheckBox>(&next, "format_text")->click();
        Child<QCheckBox>(&next, "format_html")->click();
        AddEntry(next, kCommercialBreak);
        // An empty answer means that no file was picked. The chooser's proposal is recorded all
        // the same: with no event name it is the format's pattern.
        Seam().files = {std::nullopt};
        Click(&next, "runCard");
        QCOMPARE(Seam().choices.back().initialName, std::string("*.txt"));
        QCOMPARE(Seam().choices.back().directory, m_seam->Path("shows/"));
    }

    void aHundredEntriesAtMost() {
        CBookCardDlg card(*m_federation);
        // Fills the card to its limit; the two lines after the loop check that the hundredth entry
        // still goes in without a message.
        for (int i = 0; i < kMaxEntries; ++i)
            AddEntry(card, kCommercialBreak);
        QCOMPARE(card.Card().m_entryCount, 100);
        QVERIFY(Seam().messages.empty());
        AddEntry(card, kCommercialBreak);
        QCOMPARE(card.Card().m_entryCount, 100);
        QCOMPARE(Messages(),
                 std::vector<std::string>{"This event has reached the maximum of 100 matches."});
        // Removing one entry makes room for exactly one more. The message count stays at 1, so
        // this last addition was not refused.
        Click(&card, "remove");
        AddEntry(card, kCommercialBreak);
        QCOMPARE(card.Card().m_entryCount, 100);
        QCOMPARE(Seam().messages.size(), std::size_t(1));
    }

    // Each block uses a dialog of its own and covers one reason to ask or not to ask: an empty
    // card, an unrun one, one that has run, and one that was saved.
    void closeAsksOnlyForAnUnrunCardWithEntries() {
        const std::string question = "If you leave now your card will be lost.\nAre you sure?";
        {
            CBookCardDlg card(*m_federation);
            card.show();
            Click(&card, "close");
            QVERIFY(Seam().messages.empty());
            QVERIFY(!card.isVisible());
        }
        {
            CBookCardDlg card(*m_federation);
            card.show();
            AddEntry(card, kCommercialBreak);
            AddEntry(card, kCommercialBreak);
            // Escape has to ask the same question as the close button. After No the window stays
            // and both entries are still there, in the card and in its list.
            Seam().answers = {EAnswer::No};
            QTest::keyClick(&card, Qt::Key_Escape);
            QCOMPARE(Messages(), std::vector<std::string>{question});
            QVERIFY(card.isVisible());
            QCOMPARE(card.Card().m_entryCount, 2);
            QCOMPARE(Child<QListWidget>(&card, "cardList")->count(), 2);
            // Yes does more than hide the window: it also empties the card.
            Seam().answers = {EAnswer::Yes};
            Click(&card, "close");
            QVERIFY(!card.isVisible());
            QCOMPARE(card.Card().m_entryCount, 0);
        }
        Seam().messages.clear();
        {
            CBookCardDlg card(*m_federation);
            card.show();
            AddEntry(card, kCommercialBreak);
            Seam().files = {m_seam->Path("results/show.htm")};
            Click(&card, "runCard");
            // The flag set by the run, not the number of entries, is what lets the dialog close
            // without asking from here on.
            QVERIFY(card.Card().m_hasRun);
            QVERIFY(std::filesystem::exists(m_seam->Path("results/show.htm")));
            AddEntry(card, kCommercialBreak); // added after the run: still no question
            // Drops whatever the run itself may have reported, so that the check below concerns
            // closing alone.
            Seam().messages.clear();
            Click(&card, "close");
            QVERIFY(Seam().messages.empty());
            QVERIFY(!card.isVisible());
        }
        {
            // Saved and not changed since: nothing is lost, nothing asked. Changed again: asked.
            CBookCardDlg card(*m_federation);
            card.show();
            AddEntry(card, kCommercialBreak);
            Seam().files = {m_seam->Path("kept.json")};
            Click(&card, "saveCard");
            // The card has entries and has not run, so it is the save alone that spares the
            // question.
            Click(&card, "close");
            QVERIFY(Seam().messages.empty());
            QVERIFY(!card.isVisible());

            // The same dialog object is shown again and loads the file. Opening counts as
            // unchanged; the entry added afterwards makes the card differ from its file, and
            // closing asks again.
            card.show();
            Seam().files = {m_seam->Path("kept.json")};
            Click(&card, "openCard");
            QCOMPARE(card.Card().m_entryCount, 1);
            AddEntry(card, kCommercialBreak);
            Seam().answers = {EAnswer::No};
            Click(&card, "close");
            QCOMPARE(Messages(), std::vector<std::string>{question});
            QVERIFY(card.isVisible());
        }
    }

    // One row for each match kind, with the captions that depend on the kind. The texts are
    // compared exactly, including the blank that some of them start with.
    void matchDialogsOpen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("decides");
        QTest::addColumn<QString>("lastWins");
        QTest::addColumn<QString>("lastAttacks");
        // The kind is cast because a value must have the very type its column was declared with,
        // here int.
        QTest::newRow("singles") << int(kSingles) << "Singles Match"
                                 << " Qorv Decides Winner"
                                 << "Wrestler Two Wins"
                                 << "Attacks Wrestler Two";
        QTest::newRow("three-way") << int(kThreeWay) << "Triple Threat Match"
                                   << "Let Qorv Decide"
                                   << "Wrestler Three Wins"
                                   << "Attacks Wrestler Three";
        QTest::newRow("four-way") << int(kFourWay) << "Four Way Match"
                                  << "Let Qorv Decide"
                                  << "Wrestler Four Wins"
                                  << "Attacks Wrestler Four";
        QTest::newRow("tag") << int(kTag) << "Singles Match"
                             << " Qorv Decides Winner"
                             << "Team Two Wins"
                             << "Attacks Team Two";
        QTest::newRow("three-way tag") << int(kThreeWayTag) << "Triple Threat Match"
                                       << "Let Qorv Decide"
                                       << "Team Three Wins"
                                       << "Attacks Team Three";
        QTest::newRow("four-way tag") << int(kFourWayTag) << "Four Way Match"
                                      << "Let Qorv Decide"
                                      << "Team Four Wins"
                                      << "Attacks Team Four";
        QTest::newRow("tag elimination") << int(kTagElimination) << "Singles Match"
                                         << " Qorv Decides Winner"
                                         << "Team Two Wins"
                                         << "Attacks Team Two";
    }
    // The opening state (first items everywhere, so "&Ok" finds duplicates at once), the
    // captions, and the list text once the participants differ.
    void matchDialogsOpen() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, decides);
        QFETCH(QString, lastWins);
        QFETCH(QString, lastAttacks);
        CCardEntry entry;
        entry.m_kind = static_cast<EEntryKind>(kind);
        CMatchDlg dialog(entry, *m_federation);
        // The lists are read only after Prepare has reported success.
        QVERIFY(dialog.Prepare());
        // Yields 2, 3 or 4 and picks the last of the numbered widgets. For the three-way row that
        // is win3 and attacks3, and participant4 must be hidden.
        const int n = ParticipantCount(entry.m_kind);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(Child<QRadioButton>(&dialog, "winDecides")->text(), decides);
        QVERIFY(Child<QRadioButton>(&dialog, "winDecides")->isChecked());
        const std::string last = std::to_string(n);
        QCOMPARE(Child<QRadioButton>(&dialog, ("win" + last).c_str())->text(), lastWins);
        QCOMPARE(Child<QCheckBox>(&dialog, ("attacks" + last).c_str())->text(), lastAttacks);
        // Asks isHidden, not isVisible: the dialog is never shown here, so isVisible would be
        // false for each widget, hidden by the dialog or not.
        QVERIFY(!Child<QRadioButton>(&dialog, ("win" + last).c_str())->isHidden());
        if (n < 4)
            QVERIFY(Child<QComboBox>(&dialog, "participant4")->isHidden());
        QCOMPARE(Child<QComboBox>(&dialog, "titleList")->currentText(), QString("Non-Title Match"));
        QCOMPARE(Child<QComboBox>(&dialog, "winsBy")->currentText(),
                 QString("Let Qorv book the match"));
        QCOMPARE(Child<QListWidget>(&dialog, "runInList")->currentRow(), 0);
        // Different participants from the start; the same one twice is refused.
        for (int p = 1; p <= n; ++p)
            QCOMPARE(Child<QComboBox>(&dialog, ("participant" + std::to_string(p)).c_str())
                         ->currentIndex(),
                     p - 1);
        // Makes participants 1 and 2 the same on purpose, to get the refusal below.
        Child<QComboBox>(&dialog, "participant2")->setCurrentIndex(0);

        Click(&dialog, "ok");
        QCOMPARE(Messages(),
                 std::vector<std::string>{"You have duplicate wrestlers/teams in the match"});
        // A refused OK must leave the entry as it was, so its list text is still empty.
        QVERIFY(entry.m_listText.empty());

        QStringList names;
        // Makes the participants distinct again and collects their names in box order, which is
        // the order they have in the list text.
        for (int p = 1; p <= n; ++p) {
            auto* list = Child<QComboBox>(&dialog, ("participant" + std::to_string(p)).c_str());
            list->setCurrentIndex(p - 1);
            names << list->currentText();
        }
        // For two participants A and B this gives "A vs. B (Non-Title Match)". The kinds other
        // than tag and tag elimination add the gimmick's name behind it.
        QString expected = names.join(" vs. ") + " (Non-Title Match)";
        if (kind != kTag && kind != kTagElimination)
            expected +=
                " gimmick (" + Child<QComboBox>(&dialog, "gimmickList")->currentText() + ")";
        Click(&dialog, "ok");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(entry.m_listText), expected);
        // No winner was picked, and -1 is how the entry says so; 0 would mean the first
        // participant.
        QCOMPARE(entry.m_forcedWinner, -1);
    }

    void runInsOfParticipantsAreDisabledAndFlagsFollowTheirLine() {
        CCardEntry entry;
        entry.m_kind = kSingles;
        CMatchDlg dialog(entry, *m_federation);
        QVERIFY(dialog.Prepare());
        auto* runIns = Child<QListWidget>(&dialog, "runInList");
        auto* one = Child<QCheckBox>(&dialog, "attacks1");
        auto* two = Child<QCheckBox>(&dialog, "attacks2");
        Child<QComboBox>(&dialog, "participant2")->setCurrentIndex(1);
        // Turns the names into roster numbers, since the run-in list's rows and the first index of
        // m_interference follow the roster and the boxes may be in another order.
        const int p1 = m_federation->FindWrestler(
            Child<QComboBox>(&dialog, "participant1")->currentText().toStdString());
        const int p2 = m_federation->FindWrestler(
            Child<QComboBox>(&dialog, "participant2")->currentText().toStdString());
        // Finds the two lowest roster numbers that are not in the match. With participants 0 and
        // 3, free becomes 1 and other becomes 2.
        int free = 0;
        while (free == p1 || free == p2)
            ++free;
        int other = free + 1;
        while (other == p1 || other == p2)
            ++other;

        runIns->setCurrentRow(free);
        QVERIFY(one->isEnabled());
        // One pair of check boxes serves all the lines, so each change of line has to store the
        // flags of the old one and show those of the new one. The next steps go to another line
        // and back to see both.
        two->setChecked(true);
        runIns->setCurrentRow(other);
        QVERIFY(!two->isChecked());
        one->setChecked(true);
        runIns->setCurrentRow(free);
        QVERIFY(two->isChecked());
        QVERIFY(!one->isChecked());

        // A participant's line: disabled, and flags set before he was chosen are cleared.
        runIns->setCurrentRow(p2);
        QVERIFY(!one->isEnabled() && !two->isEnabled());
        // The run-in line stays selected while the participant changes, so the boxes must be
        // enabled again at once and not just on the next change of line.
        Child<QComboBox>(&dialog, "participant2")->setCurrentIndex(2);
        QVERIFY(one->isEnabled());
        one->setChecked(true);
        Child<QComboBox>(&dialog, "participant2")->setCurrentIndex(1);
        // Choosing him as a participant again has to disable the boxes and also clear the flag set
        // in between; a flag left behind would let him run in on his own match.
        QVERIFY(!one->isEnabled() && !one->isChecked());

        Child<QRadioButton>(&dialog, "win2")->setChecked(true);
        Click(&dialog, "ok");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(entry.m_forcedWinner, 1);
        // The first index is the wrestler who runs in, the second the participant he attacks, both
        // from 0: attacks2 on the line of free is stored at [free][1].
        QCOMPARE(entry.m_interference[free][1], 1);
        QCOMPARE(entry.m_interference[other][0], 1);
        QCOMPARE(entry.m_interference[p2][0], 0);

        // Tag kinds: a member of either team cannot run in.
        CCardEntry tag;
        tag.m_kind = kTag;
        CMatchDlg tagDialog(tag, *m_federation);
        QVERIFY(tagDialog.Prepare());
        // A team stores its members by name, so the member has to be looked up in the roster to
        // find his row in the run-in list.
        const CTeam& team = *m_federation->m_teams[m_federation->FindTeam(
            Child<QComboBox>(&tagDialog, "participant1")->currentText().toStdString())];
        const int member = m_federation->FindWrestler(team.m_members[0]);
        QVERIFY(member >= 0);
        Child<QListWidget>(&tagDialog, "runInList")->setCurrentRow(member);
        QVERIFY(!Child<QCheckBox>(&tagDialog, "attacks1")->isEnabled());
    }

    void aRunInChosenAsParticipantLosesHisFlags() {
        CCardEntry entry;
        entry.m_kind = kSingles;
        CMatchDlg dialog(entry, *m_federation);
        QVERIFY(dialog.Prepare());
        auto* runIns = Child<QListWidget>(&dialog, "runInList");
        auto* second = Child<QComboBox>(&dialog, "participant2");
        // The row must belong to somebody not chosen at the start, or his check boxes would be
        // disabled and the flag could not be set.
        const int runner = 5;
        runIns->setCurrentRow(runner);
        Child<QCheckBox>(&dialog, "attacks1")->setChecked(true);
        // Leaves his line before he is chosen. The case above had the line selected; here the
        // flags must go although the boxes show somebody else's.
        runIns->setCurrentRow(0);
        // Picked while another line is selected: his flags cannot be seen, so they go.
        second->setCurrentIndex(second->findText(runIns->item(runner)->text()));
        Click(&dialog, "ok");
        // The flag goes without a message, and OK is not held up by it.
        QVERIFY(Seam().messages.empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(entry.m_interference[runner][0], 0);
    }

    void winsByComesFromTheGimmickPickedFromTheProgramsOrAnyFile() {
        CCardEntry entry;
        entry.m_kind = kSingles;
        CMatchDlg dialog(entry, *m_federation);
        QVERIFY(dialog.Prepare());
        auto* winsBy = Child<QComboBox>(&dialog, "winsBy");
        auto* gimmicks = Child<QComboBox>(&dialog, "gimmickList");
        // Copies the texts out, as the list is refilled when the gimmick changes and its earlier
        // state is needed for comparison.
        auto items = [](QComboBox* list) {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            return texts;
        };
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is emitted by hand. The line is found by its text and not by a
        // fixed row.
        auto pick = [&](const QString& text) {
            const int index = gimmicks->findText(text);
            QVERIFY(index >= 0);
            gimmicks->setCurrentIndex(index);
            emit gimmicks->activated(index);
        };
        // The program directory's gimmicks by name, the standard one chosen, then "Other…".
        QCOMPARE(items(gimmicks).last(), QString("Other…"));
        // Seven gimmicks and the line for choosing another file.
        QCOMPARE(gimmicks->count(), 8);
        QCOMPARE(gimmicks->currentText(), QString("Standard Match"));
        const QStringList standard = items(winsBy);
        QVERIFY(standard.size() > 1);
        QVERIFY(standard[1].startsWith("Pin at "));

        // A file that does not load keeps the gimmick, its line and its finishes.
        Seam().files = {m_seam->Path("gimmicks/missing.q3g")};
        pick("Other…");
        QCOMPARE(Messages(), std::vector<std::string>{"Gimmick file not found"});
        // The line just picked was the one for other files, so the list has to go back to the
        // gimmick still in force, with its finishes unchanged.
        QCOMPARE(gimmicks->currentText(), QString("Standard Match"));
        QCOMPARE(items(winsBy), standard);

        // A gimmick from elsewhere joins the list under its name.
        const std::string elsewhere = m_seam->Path("Elsewhere.q3g");
        std::filesystem::copy_file(m_seam->Path("gimmicks/Street Fight.q3g"), elsewhere);
        // The copy lies outside the gimmicks directory and has another file name. The line still
        // shows the name of the gimmick, and its data holds the path, which tells it from other
        // lines with the same text.
        Seam().files = {elsewhere};
        pick("Other…");
        QCOMPARE(gimmicks->count(), 9);
        QCOMPARE(gimmicks->currentText(), QString("Street Fight"));
        QCOMPARE(gimmicks->currentData().toString(), QString::fromStdString(elsewhere));

        pick("Steel Cage Match");
        // Another gimmick brings other finishes, but the first line, which leaves the choice open,
        // stays in front.
        QVERIFY(items(winsBy) != standard);
        QCOMPARE(items(winsBy).first(), QString("Let Qorv book the match"));

        // Choosing an option stores its place and way.
        Child<QComboBox>(&dialog, "participant2")->setCurrentIndex(1);
        winsBy->setCurrentIndex(1);
        Click(&dialog, "ok");
        QCOMPARE(entry.m_gimmickPath, m_seam->Path("gimmicks/Steel Cage.q3g"));
        // The rows of winsBy run parallel to m_wayOptions, so the chosen row 1 must have stored
        // the way and the location of option 1.
        QCOMPARE(entry.m_forcedWay, entry.m_wayOptions[1].way);
        QCOMPARE(entry.m_forcedLocation, entry.m_wayOptions[1].location);
    }

    void battleRoyalMovesWrestlersAndKeepsItsWinnerHonest() {
        // Eighty more wrestlers make the roster long enough to pass the limit of 100. Numbers from
        // 100 to 179 all have three digits, so the names sort by number. They are added before the
        // dialog is made, which then lists them.
        for (int i = 0; i < 80; ++i) {
            auto extra = std::make_unique<CWrestler>();
            extra->m_name = "Extra " + std::to_string(100 + i);
            m_federation->AddWrestler(std::move(extra));
        }
        CCardEntry entry;
        entry.m_kind = kBattleRoyal;
        CBattleRoyalDlg dialog(entry, *m_federation);
        QVERIFY(dialog.Prepare());
        auto* roster = Child<QListWidget>(&dialog, "rosterList");
        auto* participants = Child<QListWidget>(&dialog, "participantList");
        auto* winner = Child<QComboBox>(&dialog, "winnerList");
        // Kept as the full size, to work out at the end how many lines must be left in the roster.
        const int everyone = roster->count();
        const QString first = roster->item(0)->text();
        const QString third = roster->item(2)->text();

        // Each addition takes the line now at row 2, as the lines below move up, and the selection
        // must end on the line above, at row 1. Three wrestlers are one too few, which the OK
        // below needs.
        for (int i = 0; i < 3; ++i) {
            // Lists take several at once: a line is chosen alone.
            roster->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
            Click(&dialog, "addParticipant");
            QCOMPARE(roster->currentRow(), 1);
        }
        Click(&dialog, "ok");
        QCOMPARE(Messages(), std::vector<std::string>{
                                 "There must be at least four wrestlers in a Battle Royal"});
        // From the top line there is none above to go to, so the selection stays at row 0.
        roster->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        Click(&dialog, "addParticipant");
        QCOMPARE(roster->currentRow(), 0);
        QCOMPARE(participants->count(), 4);
        // Five lines for four participants: the open choice and then the participants in the order
        // they were added, so the last line is the one added last.
        QCOMPARE(winner->count(), 5);
        QCOMPARE(winner->itemText(4), first);

        winner->setCurrentIndex(1); // the first chosen...
        participants->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        Click(&dialog, "removeParticipant"); // ...goes back: "Let Qorv Decide" again
        QCOMPARE(winner->currentIndex(), 0);
        // He stood at row 2 at first but comes back at row 1, because the wrestler who was on top
        // of the roster is still a participant.
        QCOMPARE(roster->item(1)->text(), third); // back in its alphabetical place
        roster->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
        Click(&dialog, "addParticipant");
        winner->setCurrentIndex(2);
        Click(&dialog, "ok");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(entry.m_wrestlerCount, 4);
        QCOMPARE(entry.m_forcedWinner, 1);
        QVERIFY(QString::fromStdString(entry.m_listText).startsWith("4 Man Battle Royal ("));
        QVERIFY(QString::fromStdString(entry.m_listText).endsWith(") (Non-Title Match)"));

        // The 101st wrestler is refused.
        while (participants->count() < kMaxEntryWrestlers) {
            // Goes on with the accepted dialog and fills it from 4 to 100 participants, taking the
            // top line each time.
            roster->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            Click(&dialog, "addParticipant");
        }
        Seam().messages.clear();
        Click(&dialog, "addParticipant");
        QCOMPARE(Messages(),
                 std::vector<std::string>{"The maximum of 100 wrestlers has been reached"});
        QCOMPARE(Seam().messages[0].title, std::string("Qorv Pro"));
        // The refused click must not have taken a wrestler out of the roster, so exactly 100 are
        // missing from it.
        QCOMPARE(roster->count(), everyone - 100);
    }

    void battleRoyalTakesSeveralAtOnceNarrowedByTheFindBox() {
        CCardEntry entry;
        entry.m_kind = kBattleRoyal;
        CBattleRoyalDlg dialog(entry, *m_federation);
        QVERIFY(dialog.Prepare());
        auto* roster = Child<QListWidget>(&dialog, "rosterList");
        auto* participants = Child<QListWidget>(&dialog, "participantList");
        auto* filter = Child<QLineEdit>(&dialog, "filter");
        // Types in lower case to find names written with a capital. Each Return adds one match,
        // and the one added drops out, so the second Return adds the next.
        QTest::keyClicks(filter, "pike");
        QTest::keyClick(filter, Qt::Key_Return);
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(participants->count(), 2);
        QCOMPARE(participants->item(0)->text(), QString("Nolan Pike"));
        QCOMPARE(participants->item(1)->text(), QString("Wade Pike"));
        // With no match left, Return must neither add anybody else nor close the dialog.
        QTest::keyClick(filter, Qt::Key_Return); // nothing left to add
        QCOMPARE(participants->count(), 2);

        // The filter has to be cleared first, or the rows used below would be those of the
        // narrowed list.
        filter->clear();
        roster->clearSelection();
        // Selects two lines that are not neighbours; setting the current row would select just
        // one.
        roster->item(0)->setSelected(true);
        roster->item(3)->setSelected(true);
        const QString first = roster->item(0)->text();
        Click(&dialog, "addParticipant");
        // One click takes both, in list order behind the two found by name: the upper line of the
        // selection becomes item 2.
        QCOMPARE(participants->count(), 4);
        QCOMPARE(participants->item(2)->text(), first);
        QCOMPARE(Child<QComboBox>(&dialog, "winnerList")->count(), 5);
        Click(&dialog, "ok");
        QCOMPARE(entry.m_wrestlerCount, 4);
    }

    void tournamentCrewChangeAndTextBlockStoreWhatWasChosen() {
        CCardEntry tournament;
        tournament.m_kind = kTournament;
        CTournamentDlg bracket(tournament, *m_federation);
        Child<QComboBox>(&bracket, "slot3")->setCurrentIndex(4);      // wrestler 3
        Child<QComboBox>(&bracket, "winnerList")->setCurrentIndex(2); // wrestler 1
        Click(&bracket, "ok");
        QCOMPARE(bracket.result(), int(QDialog::Accepted));
        QCOMPARE(tournament.m_wrestlers[2], m_federation->m_wrestlers[3].get());
        QCOMPARE(tournament.m_wrestlers[0], nullptr);
        QCOMPARE(tournament.m_tournamentWinner, m_federation->m_wrestlers[1].get());
        QCOMPARE(tournament.m_listText, std::string("8 Man Standard Tournament"));

        CCardEntry crew;
        crew.m_kind = kCrewChange;
        CCrewChangeDlg change(crew, *m_federation);
        // Fills places 1 and 3 and leaves 2 empty, a gap that the dialog refuses. Closing the gap
        // lets the same dialog be accepted.
        Child<QComboBox>(&change, "commentator1")->setCurrentIndex(2);
        Child<QComboBox>(&change, "commentator3")->setCurrentIndex(1);
        Click(&change, "ok");
        QCOMPARE(Messages(),
                 std::vector<std::string>{"The Commentator slots must be used in order."});
        Child<QComboBox>(&change, "commentator3")->setCurrentIndex(0);
        Child<QComboBox>(&change, "commentator2")->setCurrentIndex(1);
        Child<QComboBox>(&change, "referee")->setCurrentIndex(2);
        Click(&change, "ok");
        QCOMPARE(change.result(), int(QDialog::Accepted));
        QCOMPARE(crew.m_commentatorIndex, (std::array<int, 4>{1, 0, -1, -1}));
        QCOMPARE(crew.m_refereeIndex, 2);
        QCOMPARE(crew.m_announcerIndex, 0);

        CCardEntry text;
        text.m_kind = kTextBlock;
        CTextBlockDlg block(text);
        // An empty description is refused first. The last message is the one compared, since the
        // crew change above has already left one in the list.
        Click(&block, "ok");
        QCOMPARE(Messages().back(), std::string("Please provide a discription"));
        Child<QLineEdit>(&block, "description")->setText("Backstage");
        // Typed by key, not set as text, so that Return is tested too: in the body it has to start
        // a new line and not press OK.
        Child<QPlainTextEdit>(&block, "body")->setFocus();
        QTest::keyClicks(Child<QPlainTextEdit>(&block, "body"), "one");
        QTest::keyClick(Child<QPlainTextEdit>(&block, "body"), Qt::Key_Return);
        QTest::keyClicks(Child<QPlainTextEdit>(&block, "body"), "{two}");
        QTest::keyClick(Child<QPlainTextEdit>(&block, "body"), Qt::Key_Return);
        QTest::keyClicks(Child<QPlainTextEdit>(&block, "body"), "three");
        Click(&block, "ok");
        QCOMPARE(block.result(), int(QDialog::Accepted));
        QCOMPARE(text.m_listText, std::string("Backstage"));
        // The lines are joined by a single line feed, and the braces are stored as typed.
        QCOMPARE(text.m_textBody, std::optional<std::string>("one\n{two}\nthree"));
    }

    // Runs a card built without a dialog and hands over the progress window directly, so that its
    // captions can be read after the run. With one entry there is no step between 0% and 100%.
    void progressCaptionsOfAOneEntryCard() {
        CCard card;
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = kCommercialBreak;
        BookCommercialBreak(*entry);
        card.Append(std::move(entry));
        CCardRunnerDlg progress;
        const SRunSettings settings =
            MakeRunSettings(std::nullopt, std::nullopt, false, ProgramDir(), Clock());
        QCOMPARE(
            RunCardTo(card, *m_federation, m_seam->Path("results/one.htm"), settings, &progress),
            std::nullopt);
        QCOMPARE(progress.Captions(), (QStringList{"0% done", "100% done"}));
        QCOMPARE(progress.windowTitle(), QString("Generating Card Please Wait ..."));
    }

    // A card of every kind booked through the dialogs, saved, opened again and run gives
    // the report that qorv-cli writes for the saved file with the same seed and date.
    void savedCardRunsLikeTheCommandLine() {
        CBookCardDlg card(*m_federation);
        card.show();
        Child<QLineEdit>(&card, "eventName")->setText("Harbor Night");
        BookEveryKind(card);
        // Checked before saving, so that a failed addition shows here and not as a difference
        // between two reports.
        QCOMPARE(card.Card().m_entryCount, 12);

        const std::string saved = m_seam->Path("harbor.json");
        Seam().files = {saved};
        Click(&card, "saveCard");
        QVERIFY(std::filesystem::exists(saved));
        // Opens the saved file before the run, so that the window works on the card as read from
        // the file, just as the command line does.
        Seam().files = {saved};
        Click(&card, "openCard");
        QCOMPARE(card.Card().m_entryCount, 12);
        QCOMPARE(card.Card().m_eventName, std::string("Harbor Night"));

        const std::string windowReport = m_seam->Path("results/window.htm");
        Seam().files = {windowReport};
        // A run ends with the summary dialog, which has to be closed for the click on runCard to
        // return. The handler is given the class it is meant for, as the run also has a progress
        // window.
        bool summed = false;
        OnNextModal([](QWidget* summary) { Click(summary, "closeButton"); }, &summed,
                    "CRunSummaryDlg");
        Click(&card, "runCard");
        QVERIFY(card.Card().m_hasRun);
        QVERIFY(summed);

        const std::string cliReport = m_seam->Path("results/cli.htm");
        // Runs the real program in a process of its own, on the saved card and the federation's
        // file, so it shares no memory with the window. The reports can agree only if the window's
        // run had the same seed and date.
        QProcess cli;
        cli.start(QORV_BINARY_DIR "/qorv-cli",
                  {"run", QString::fromStdString(saved), "--fed",
                   QString::fromStdString(m_seam->Path("sample.qfd")), "--program-dir",
                   QString::fromStdString(m_seam->Path("")), "--seed", "1", "--date", "2026-01-01",
                   "--out", QString::fromStdString(cliReport), "--quiet"});
        // Waits up to a minute; a process that has not ended by then fails here and not at the
        // comparison.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const std::string expected = FileText(cliReport);
        // Two empty or missing reports would also be equal, so the size is checked before the
        // comparison.
        QVERIFY(expected.size() > 1000);
        QVERIFY(FileText(windowReport) == expected);
    }

    // "Rate matches in the report" of Federation Options, off at first, decides whether a
    // run's report carries each match's rating; an unsaved federation cannot turn it on.
    void theFedOptionsBoxDecidesWhetherTheReportRatesMatches() {
        // Uses a new dialog for each run with the same match, so that what differs between the
        // reports is the option set in between.
        const auto runReport = [&](const char* name) {
            CBookCardDlg card(*m_federation);
            AddEntry(card, kSingles, DistinctAndOk);
            const std::string report = m_seam->Path(std::string("results/") + name);
            Seam().files = {report};
            bool summed = false;
            OnNextModal([](QWidget* summary) { Click(summary, "closeButton"); }, &summed,
                        "CRunSummaryDlg");
            Click(&card, "runCard");
            return FileText(report);
        };
        // Goes through the options dialog with OK, not through a setter, so it also checks that
        // the box can be used and that OK stores it.
        const auto setBox = [&](bool on) {
            CFedOptionsDlg options(*m_federation);
            auto* box = Child<QCheckBox>(&options, "rateMatchesCheck");
            QVERIFY(box->isEnabled());
            box->setChecked(on);
            Click(&options, "okButton");
        };

        QVERIFY(!RatesMatches(*m_federation));
        const std::string plain = runReport("plain.htm");
        // Makes sure there is a real report, as an empty one would pass the search for a missing
        // rating too.
        QVERIFY(plain.size() > 500);
        QVERIFY(plain.find("Rating:") == std::string::npos);
        setBox(true);
        QVERIFY(RatesMatches(*m_federation));
        QVERIFY(runReport("rated.htm").find("Rating:") != std::string::npos);
        setBox(false);
        QVERIFY(runReport("again.htm").find("Rating:") == std::string::npos);

        // Kept by file, not in it: another federation file starts without it.
        CFederation other;
        QVERIFY(other.Load(m_seam->Path("sample.qfd")));
        // Switched on through the first federation after the other one was loaded. The other sees
        // it all the same because both have the same path, and the setting is looked up when asked
        // for.
        setBox(true);
        QVERIFY(RatesMatches(other));
        // Changing the path alone is enough to lose the setting, with no file needed at the new
        // place.
        other.m_path = m_seam->Path("copy.qfd");
        QVERIFY(!RatesMatches(other));
        // A federation that was never loaded or saved has no path to keep the setting under, so
        // its box must be disabled.
        CFederation unsaved;
        CFedOptionsDlg options(unsaved);
        QVERIFY(!Child<QCheckBox>(&options, "rateMatchesCheck")->isEnabled());
    }

    void everyReportFormatHasItsCheckBoxAndTheCardFileKeepsTheFirst() {
        CBookCardDlg card(*m_federation);
        QStringList captions;
        for (const char* name : {"html", "text", "bbcode", "markdown"})
            captions << Child<QCheckBox>(&card, ("format_" + std::string(name)).c_str())->text();
        QCOMPARE(captions, QStringList({" For the World wide Web ", " For the Email or Newsgroup ",
                                        "For a &Forum (BBCode)", "For Chat (&Markdown)"}));
        // Looks the box up by the format's short name, the same one that the card file uses.
        auto box = [&](const char* name) {
            return Child<QCheckBox>(&card, ("format_" + std::string(name)).c_str());
        };
        QVERIFY(box("html")->isChecked());
        // The last one checked stays checked.
        box("html")->click();
        // The click must have had no effect, as a card without a format could not write a report.
        QVERIFY(box("html")->isChecked());

        // The card's format is the first checked in registry order.
        AddEntry(card, kCommercialBreak);
        // Now html and markdown are both checked. The file holds one format, and html stands first
        // in the registry, so html is saved.
        box("markdown")->click();
        const std::string saved = m_seam->Path("chat.json");
        Seam().files = {saved};
        Click(&card, "saveCard");
        QVERIFY(FileText(saved).find("\"format\": \"html\"") != std::string::npos);
        // With markdown checked, html is no longer the last one and can be unchecked.
        box("html")->click();
        QVERIFY(!box("html")->isChecked());
        Seam().files = {saved};
        Click(&card, "saveCard");
        QVERIFY(FileText(saved).find("\"format\": \"markdown\"") != std::string::npos);
        // Checks two more boxes, which the file opened next does not know, so that opening has to
        // clear them and not just set its own.
        box("bbcode")->click();
        box("text")->click();
        Seam().files = {saved};
        Click(&card, "openCard");
        for (const char* name : {"html", "text", "bbcode", "markdown", "results"})
            QCOMPARE(box(name)->isChecked(), std::string(name) == "markdown");
        // The card itself must hold the format as well as the boxes, by the registry's id.
        QCOMPARE(card.Card().m_format->id, EReportFormat::Markdown);
    }

    void aBadCardFileIsRefusedAndTheCardStays() {
        CBookCardDlg card(*m_federation);
        // Gives the card one entry before the failed opening, so that losing it would show.
        AddEntry(card, kCommercialBreak);
        const std::string bad = m_seam->Path("bad.json");
        // The stream is a temporary and is closed at the end of this statement, so the file is
        // complete when the dialog opens it.
        std::ofstream(bad) << R"({"entries": [{"kind": "commercial"}, {"kind": "singles",
            "wrestlers": ["Nobody At All", "Nobody Else"]}]})";
        Seam().files = {bad};
        Click(&card, "openCard");
        // One message, starting with the path and the number of the bad entry. Entries count from
        // 1 here: the commercial break is entry 1, the match between unknown wrestlers entry 2.
        QCOMPARE(Seam().messages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(Seam().messages[0].text)
                    .startsWith(QString::fromStdString(bad + ": entry 2: ")));
        // The entry and its line are both checked, as a refused file must leave neither the card
        // nor the list behind the other.
        QCOMPARE(card.Card().m_entryCount, 1);
        QCOMPARE(Child<QListWidget>(&card, "cardList")->count(), 1);
    }
};

// Builds the main function with the application object that widgets need. The include below it
// belongs to the test: a Q_OBJECT class declared in a source file needs its generated code
// compiled into that same file.
QTEST_MAIN(CBookingTest)
#include "BookingTest.moc"
