// The gimmick editor and its location, weapon and tweak dialogs, driven through their
// widgets.

#include "GuiSupport.h"

#include "gui/resources/GimmickDlg.h"
#include "gui/resources/LocationDlg.h"
#include "gui/resources/TweakDlg.h"
#include "gui/resources/WeaponDlg.h"
#include "resources/GimmickEditing.h"
#include "roster/TextLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace qorv;
using namespace qorv::gui;

namespace {

using qorv::test::Child;
using qorv::test::Click;
using qorv::test::FileText;

void Type(QWidget* dialog, const char* edit, const QString& text) {
    auto* line = Child<QLineEdit>(dialog, edit);
    line->clear();
    // Key clicks insert at the cursor, so the old text is cleared first. Unlike setText they pass
    // through the edit's validator and key handling, which is what the length and "|" checks in
    // this file rely on.
    QTest::keyClicks(line, text);
}

// Four locations, each leading to every other.
CGimmick FourCorners() {
    CGimmick g;
    g.m_name = "Corners";
    for (int i = 0; i < 4; ++i) {
        g.m_locations[i].m_name = "C" + std::to_string(i + 1);
        g.m_locations[i].m_floor = "mat";
        // The way from a location to itself stays empty: C2 gets ways to C1, C3 and C4, and its
        // entry 1 is left as constructed. Only the first of the three texts is filled.
        for (int j = 0; j < 4; ++j)
            if (i != j)
                g.m_locations[i].m_transitions[j] = {"C" + std::to_string(j + 1),
                                                     {"#ATT# goes", "", ""}};
    }
    return g;
}

} // namespace

// The slots work dialogs by object name through Child, Click and Type, then look at three places:
// the gimmick in memory, the saved file and the messages recorded by the seam. Renaming a widget
// therefore stops these tests.
class CGimmickEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_seam = std::make_unique<test::CGuiSeam>(); }
    void cleanup() { m_seam.reset(); }

    // A new gimmick: both refusals, then built through the location, weapon and tweak
    // dialogs and saved to a file that reads back to the same gimmick.
    void newGimmickIsRefusedThenBuiltAndSaved() {
        const std::string path = m_seam->Path("gimmicks/new.q3g");
        CGimmickDlg dlg(path);
        dlg.show();
        // Labels count from 1 and show the name in brackets, so item 2 of an unnamed gimmick reads
        // "loc3 ()".
        QCOMPARE(Child<QListWidget>(&dlg, "locationList")->item(2)->text(), QString("loc3 ()"));
        // The first save lacks a name; the second has one but still lacks a first location. The
        // recorder keeps both messages in order, so they are compared together afterwards.
        Click(&dlg, "saveButton");
        Type(&dlg, "nameEdit", "Cage|Match");
        Click(&dlg, "saveButton");
        QCOMPARE(Messages(), (QStringList{kGimmickNameRequired, kLocationOneRequired}));
        QVERIFY(dlg.isVisible());

        // The edit button runs the location dialog modally and the click returns only when that
        // dialog closes. The action must therefore be armed before the click; a timer then finds
        // the open dialog and works it.
        bool done = false;
        test::OnNextModal(
            [](QWidget* loc) {
                QCOMPARE(loc->windowTitle(), QString("loc1 ()"));
                Type(loc, "nameEdit", "Ring");
                Type(loc, "floorEdit", "canvas");
                Child<QCheckBox>(loc, "submissionsBox")->setChecked(true);
                Click(loc, "okButton");
            },
            &done);
        Click(&dlg, "editLocationButton");
        QTRY_VERIFY(done);
        auto* locations = Child<QListWidget>(&dlg, "locationList");
        QCOMPARE(locations->item(0)->text(), QString("loc1 (Ring)"));
        // The row edited stays current after the list text is renewed.
        QCOMPARE(locations->currentRow(), 0);

        // A second location with no way in: saving completes the route.
        locations->setCurrentRow(1);
        // The flag is still true from the dialog before; without this reset the wait below would
        // pass even if no dialog had opened.
        done = false;
        test::OnNextModal(
            [](QWidget* loc) {
                Type(loc, "nameEdit", "Cage top");
                Type(loc, "floorEdit", "steel");
                // No way out is typed for this location. One where the attacker wins is accepted
                // without it, as the "wins here" row of locationOkChecksInOrder expects.
                Child<QCheckBox>(loc, "attackerWinsBox")->setChecked(true);
                Click(loc, "okButton");
            },
            &done);
        Click(&dlg, "editLocationButton");
        QTRY_VERIFY(done);

        done = false;
        test::OnNextModal(
            [](QWidget* weapon) {
                Type(weapon, "nameEdit", "Chair");
                Child<QCheckBox>(weapon, "swingBox")->setChecked(true);
                // Entry 0 stands for all locations, so entry 1 is loc1. It is expected back as
                // m_location 1, and as m_weaponsHere on m_locations[0], which counts from 0.
                Child<QComboBox>(weapon, "placeCombo")->setCurrentIndex(1);
                Click(weapon, "okButton");
            },
            &done);
        Click(&dlg, "editWeaponButton");
        QTRY_VERIFY(done);

        done = false;
        test::OnNextModal(
            [](QWidget* tweak) {
                Type(tweak, "strengthEdit", "9");
                Click(tweak, "okButton");
            },
            &done);
        Click(&dlg, "tweakButton");
        QTRY_VERIFY(done);

        Click(&dlg, "saveButton");
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        // Everything is checked on a second object read from the file, so a value that stayed only
        // in the dialog would be noticed.
        CGimmick back;
        QVERIFY(back.Load(path));
        QCOMPARE(back.m_name, std::string("Cage|Match")); // the name line may hold "|"
        QCOMPARE(back.m_locations[0].m_submissions, 1);
        QCOMPARE(back.m_locations[1].m_attackerWins, 1);
        // Neither location dialog typed this text: saving made the missing way from loc1 to loc2
        // and filled in both names.
        QCOMPARE(back.m_locations[0].m_transitions[1].m_texts[0],
                 std::string("#ATT# and #REC# move from Ring to Cage top"));
        QCOMPARE(back.m_weapons[0].m_name, std::string("Chair"));
        QCOMPARE(back.m_weapons[0].m_location, 1);
        QCOMPARE(back.m_locations[0].m_weaponsHere, 1);
        QCOMPARE(back.m_params[kStrength], 9);
        // Read back and written again, the file is the same.
        QVERIFY(back.Save(m_seam->Path("gimmicks/again.q3g")));
        // Comparing whole files also covers fields not checked one by one above, as long as
        // loading and saving treat them differently.
        QCOMPARE(FileText(m_seam->Path("gimmicks/again.q3g")), FileText(path));
    }

    void cancelWritesNothingAndResetEmptiesTheWaysIn() {
        const std::string path = m_seam->Path("gimmicks/corners.q3g");
        QVERIFY(FourCorners().Save(path));
        // The file as saved is kept to show later that both resets changed the dialog's own
        // gimmick and not the disk.
        const std::string before = FileText(path);
        CGimmickDlg dlg(path);
        dlg.show();
        Click(&dlg, "resetButton"); // loc1 is selected at first
        auto* locations = Child<QListWidget>(&dlg, "locationList");
        locations->setCurrentRow(3);
        Click(&dlg, "resetButton");
        QCOMPARE(locations->item(3)->text(), QString("loc4 ()"));
        QCOMPARE(locations->currentRow(), 3);
        // Resetting loc4 must also remove the ways that other locations had to it, or they would
        // lead to an emptied place. FourCorners gave C2 and C3 such a way.
        for (const CLocation& l : dlg.Gimmick().m_locations)
            QVERIFY(!l.m_transitions[3].Exists());
        // The way from C2 to C3 touches neither loc1 nor loc4, the two that were reset, and has to
        // survive.
        QVERIFY(dlg.Gimmick().m_locations[1].m_transitions[2].Exists());
        Click(&dlg, "cancelButton");
        QCOMPARE(FileText(path), before);
    }

    // Each refused row gets one check further than the row before: name, then floor, then a way
    // out. An empty message means that Ok accepts; the last two rows reach that by a win and by a
    // text.
    void locationOkChecksInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("floor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wins");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << ""
                                 << "" << false << kLocationNameRequired;
        QTest::newRow("no floor") << "Ramp"
                                  << ""
                                  << "" << false << kLocationFloorRequired;
        QTest::newRow("no way out") << "Ramp"
                                    << "wood"
                                    << "" << false << kTransitionRequired;
        QTest::newRow("wins here") << "Ramp"
                                   << "wood"
                                   << "" << true << "";
        QTest::newRow("way out") << "Ramp"
                                 << "wood"
                                 << "#ATT# walks" << false << "";
    }
    void locationOkChecksInOrder() {
        QFETCH(QString, name);
        QFETCH(QString, floor);
        QFETCH(QString, text);
        QFETCH(bool, wins);
        QFETCH(QString, message);
        CGimmick g;
        CLocationDlg dlg(g, 2);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("loc3 ()"));
        Type(&dlg, "nameEdit", name);
        Type(&dlg, "floorEdit", floor);
        // The text goes to the transition selected at first, and it is the second of the three, so
        // a way out counts even with its first text empty.
        Type(&dlg, "text2Edit", text);
        Child<QCheckBox>(&dlg, "attackerWinsBox")->setChecked(wins);
        Click(&dlg, "okButton");
        QCOMPARE(dlg.isVisible(), !message.isEmpty());
        QCOMPARE(Messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused Ok leaves the gimmick untouched: for "no floor" the dialog holds "Ramp" while
        // the location's name is still empty.
        QCOMPARE(g.m_locations[2].m_name, message.isEmpty() ? name.toStdString() : "");
    }

    // Texts reach the location when another transition is selected and stay after Cancel;
    // the way to the location itself cannot be typed into.
    void transitionTextsAreStoredOnSelection() {
        CGimmick g = FourCorners();
        // Index 1 is C2, so list row 0 is the way to C1, row 1 is the location itself and row 3 is
        // the way to C4.
        CLocationDlg dlg(g, 1);
        dlg.show();
        auto* list = Child<QListWidget>(&dlg, "transitionList");
        auto* text1 = Child<QLineEdit>(&dlg, "text1Edit");
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(text1->text(), QString("#ATT# goes"));
        // The "|" is dropped while typing, unlike in the gimmick's name, which may hold it.
        Type(&dlg, "text3Edit", "#REC# is| thrown");
        QCOMPARE(Child<QLineEdit>(&dlg, "text3Edit")->text(), QString("#REC# is thrown"));
        list->setCurrentRow(1);
        QVERIFY(!text1->isEnabled());
        QCOMPARE(text1->text(), QString());
        // The text is already in the gimmick although Ok was not pressed; the change of row stored
        // it.
        QCOMPARE(g.m_locations[1].m_transitions[0].m_texts[2], std::string("#REC# is thrown"));
        list->setCurrentRow(3);
        QVERIFY(text1->isEnabled());
        // No other row is selected after this, so the text is still only in the edit when Cancel
        // closes the dialog, and C4's old text remains.
        Type(&dlg, "text1Edit", "dropped at Cancel");
        Click(&dlg, "cancelButton");
        QCOMPARE(g.m_locations[1].m_transitions[0].m_texts[2], std::string("#REC# is thrown"));
        QCOMPARE(g.m_locations[1].m_transitions[3].m_texts[0], std::string("#ATT# goes"));
    }

    void weaponPlacedAtALocationMakesWeaponsUsableThere() {
        CGimmick g = FourCorners();
        CWeaponDlg dlg(g, 3);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("weapon4 ()"));
        auto* place = Child<QComboBox>(&dlg, "placeCombo");
        // "All Locations" is followed by the locations in order, so an entry's index is also the
        // location's number: "loc2 (C2)" is entry 2 and is stored as 2.
        QCOMPARE(place->count(), 11);
        QCOMPARE(place->itemText(0), QString("All Locations"));
        place->setCurrentIndex(place->findText("loc2 (C2)"));
        Child<QCheckBox>(&dlg, "willBreakBox")->setChecked(true);
        Type(&dlg, "nameEdit", "Table");
        Click(&dlg, "okButton");
        QCOMPARE(g.m_weapons[3].m_location, 2);
        QCOMPARE(g.m_weapons[3].m_willBreak, 1);
        // m_location counts from 1 but m_locations from 0, so weapon place 2 switches on index 1
        // and leaves index 0 as it was.
        QCOMPARE(g.m_locations[1].m_weaponsHere, 1);
        QCOMPARE(g.m_locations[0].m_weaponsHere, 0);
    }

    void tweakDefaultsAndNumberBoxReading() {
        CGimmick g;
        // Seven differs from the default of 5 checked below and from each typed value, so a
        // parameter written by mistake shows up.
        g.m_params.fill(7);
        g.m_params[kCountOut] = 150; // longer than the edit takes: shown whole, kept
        {
            CTweakDlg dlg(g);
            dlg.show();
            QCOMPARE(Child<QLineEdit>(&dlg, "countOutEdit")->text(), QString("150"));
            Click(&dlg, "defaultsButton");
            QCOMPARE(Child<QLineEdit>(&dlg, "stayOutEdit")->text(), QString("5"));
            QCOMPARE(g.m_params[kStayOut], 7); // nothing stored before Ok
            dlg.close();
            QCOMPARE(g.m_params[kStayOut], 7);
        }
        CTweakDlg dlg(g);
        dlg.show();
        // The three edits cover a negative number, which is kept, a text without digits, which
        // reads as 0, and a third character, which is not taken, so "123" becomes 12.
        Type(&dlg, "callMoveEdit", "-1");
        Type(&dlg, "tryPinEdit", "x");
        Type(&dlg, "recStandEdit", "123"); // the edit takes two characters
        Click(&dlg, "okButton");
        QCOMPARE(g.m_params[kCallMove], -1);
        QCOMPARE(g.m_params[kTryPin], 0);
        QCOMPARE(g.m_params[kRecStand], 12);
        // The untouched edit hands its 150 back whole, although the same number could not be typed
        // into it.
        QCOMPARE(g.m_params[kCountOut], 150);
        QCOMPARE(g.m_params[kStrength], 7);
    }

private:
    // Lists what was reported since init(), oldest first; nothing here clears the record, so a
    // test compares its full history.
    QStringList Messages() const {
        QStringList texts;
        for (const SRecordedMessage& m : m_seam->Desktop().messages)
            texts << QString::fromStdString(m.text);
        return texts;
    }

    std::unique_ptr<test::CGuiSeam> m_seam;
};

QTEST_MAIN(CGimmickEditorsTest)
#include "GimmickEditorsTest.moc"
