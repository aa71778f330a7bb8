// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Apart from fakecontrols.h, which the fuzz targets build without Qt Test.
#include "support/fakecontrols.h"

#include <QTest>

// What a press left in the fake window against what it should have: field by
// field, so that a failure names the field, then whole; and the button ends
// enabled. The caller checks QTest::currentTestFailed() before going on.
template<class Edition>
void CheckPressLeft(const FakeControls<Edition> &controls, const ControlState &after)
{
    QCOMPARE(controls.state.length, after.length);
    QCOMPARE(controls.state.chars, after.chars);
    QCOMPARE(controls.state.lower, after.lower);
    QCOMPARE(controls.state.password, after.password);
    QCOMPARE(controls.state.clipboard, after.clipboard);
    QVERIFY(controls.state == after);
    QVERIFY(controls.enabled);
}
