// What a user waiting for the office is shown.
#include <gtest/gtest.h>

#include "office/office.h"

using namespace tesk;
using std::chrono::milliseconds;

// Visibility goes by the first duration: 300 ms shows nothing, while 900 ms shows the view even
// when the second duration is 0. The second is the silence: 12400 ms is shown as 12 s, which
// leaves 120 - 12 = 108 s of the third, the limit. An empty description gets a general wording.
TEST(WaitView, NothingAtFirstThenWhatIsDoneThenThatTheOfficeDoesNotAnswer) {
    struct Case {
        office::Activity activity;
        bool visible;
        const char* text;
    } cases[] = {
        {{"Сохранение файла a.xls", milliseconds(300), milliseconds(300), milliseconds(120000)}, false, ""},
        {{"Сохранение файла a.xls", milliseconds(900), milliseconds(900), milliseconds(120000)}, true,
         "Сохранение файла a.xls…"},
        {{"", milliseconds(900), milliseconds(0), milliseconds(120000)}, true, "Работа с офисной программой…"},
        {{"Запись ячеек на лист 2", milliseconds(20000), milliseconds(12400), milliseconds(120000)}, true,
         "Запись ячеек на лист 2…\nОфисная программа не отвечает 12 с. Если она не ответит ещё 108 с, она будет "
         "запущена заново."},
    };
    for (const Case& c : cases) {
        office::WaitView v = office::wait_view(c.activity);
        EXPECT_EQ(v.visible, c.visible);
        EXPECT_EQ(v.text, c.text);
    }
}
