/*
 * Checks TimeText against Qt's own ISO text in UTC for times around the epoch, a leap day and the
 * ends of the four-digit years.
 */
#include "local_server/api/Wire.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace nelka::local {
namespace {

TEST(WireTest, ATimeReadsAsQtWritesItInUtc) {
    const Millis times[] = {0,
                            1,
                            999,
                            -1,
                            -Day,
                            -Day - 1,
                            1'798'531'553'000,
                            1'798'531'553'042,
                            951'782'400'000 + 12 * 3600 * Second,  // 2000-02-29
                            253'402'300'799'999,                   // the last moment of the year 9999
                            253'402'300'800'000,
                            -62'135'596'800'001};  // just before the year 1
    for (const Millis time : times) {
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);
        // Milliseconds are expected only when there are some: a time ending in 042 shows them, one
        // ending in 000 doesn't. The remainder of -1 is -1, not zero, so times before 1970 follow
        // the same rule.
        EXPECT_EQ(TimeText(time), moment.toString(time % Second ? Qt::ISODateWithMs : Qt::ISODate)) << time;
    }
}

}  // namespace
}  // namespace nelka::local
