/*
 * Checks small value types without starting the engine: a grid vector, observable properties and a
 * few containers and writers. Each test builds its value on the spot and traces it through the
 * edge cases, such as overflow, clamping, a full buffer or lists that do not match. Listeners
 * record what they are told, so the order and number of reports are checked as well.
 */
#include <climits>

#include <gmock/gmock.h>

#include "foundation/CharBufferWriter.h"
#include "foundation/Property.h"
#include "foundation/RingBuffer.h"
#include "foundation/SerializableDictionary.h"
#include "foundation/Vector2I.h"

namespace Vessa::Testing {
namespace {

using namespace Property;
using namespace testing;

TEST(Vector2I, ComputesWithWrapAround) {
    EXPECT_EQ((Vector2I{1, 2} - Vector2I{4, 6} * 2).ToString(), "Vector2I(-7, -10)");
    EXPECT_EQ((Vector2I{1, 2}.DistanceSquare({4, 6})), 25);
    // Overflow of a plain int is undefined in C++, so the operator has to define this wrap itself.
    EXPECT_EQ((Vector2I{INT_MAX, 0} + Vector2I{1, 0}).x, INT_MIN);
    EXPECT_EQ(Vector2I{}.GetHashCode(), 292984781);
}

TEST(Vector2I, NormalizesToTheNearestStep) {
    // Each part is divided by the length and rounded: {3, 4} has length 5 and gives 0.6 and 0.8,
    // so {1, 1}, while {2, 1} gives 0.89 and 0.45, so {1, 0}. The zero vector stays zero.
    const std::pair<Vector2I, Vector2I> cases[] = {
        {{3, 4}, {1, 1}}, {{2, 1}, {1, 0}}, {{0, -5}, {0, -1}}, {{0, 0}, {0, 0}}};
    for (auto [cell, step] : cases) {
        cell.Normalize();
        EXPECT_EQ(cell, step);
    }
}

TEST(Property, ABoolReportsOnlyChanges) {
    PropertyBool flag;
    std::vector<bool> heard;
    // A new listener is called at once with the current value, which accounts for the first false.
    // Setting false again reports nothing.
    const ListenerId id = flag.AddListener([&](const PropertyBool& p) { heard.push_back(p.Get()); });
    flag.Set(false);
    flag.Set(true);
    flag.RemoveListener(id);
    flag.Set(false);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST(Property, ANumberClampsReportsEverySetAndSharesListenersWithItsCopies) {
    PropertyInt number(5, 0, 10);
    PropertyInt copy = number;
    std::vector<std::pair<int, int>> heard;
    number.AddListener([&](const PropertyInt& p) { heard.emplace_back(p.GetPrevious(), p.Get()); });
    number.Set(15);
    number.Add(1);
    copy.Sub(20);
    // The first pair comes from adding the listener. Then 15 is clamped to 10, and adding 1
    // reports 10 again without a change. The copy has its own value, still 5, and its drop to 0 is
    // heard through the shared listeners.
    EXPECT_THAT(heard, ElementsAre(Pair(5, 5), Pair(5, 10), Pair(10, 10), Pair(5, 0)));
    EXPECT_TRUE(number.IsMax());
    // The share of the way from minimum to maximum: (3 - 2) / (6 - 2).
    EXPECT_EQ(PropertyFloat(3, 2, 6).GetRatio(), 0.25f);
}

TEST(Property, RefusesToChangeItsListenersWhileNotifying) {
    PropertyVec3 place(glm::vec3(0));
    ListenerId id{};
    id = place.AddListener([&](const PropertyVec3& p) {
        // The listener already runs while it is being added, before id is assigned. The check on x
        // keeps it from removing anything until Add moves the place.
        if (p.Get().x > 0) place.RemoveListener(id);
    });
    EXPECT_THROW(place.Add(glm::vec3(1)), std::logic_error);
    // After the exception the property must no longer count as notifying, or this removal would be
    // refused too.
    EXPECT_NO_THROW(place.RemoveListener(id));
}

TEST(RingBuffer, KeepsTheNewestItemsAndGivesThemUpAtBothEnds) {
    RingBuffer<int> ring(3);
    // The ring holds three, so pushing 4 drops the 1. Pop then takes the oldest, 2, and PopFront
    // the newest, 4.
    for (const int item : {1, 2, 3, 4}) ring.Push(item);
    EXPECT_THAT((std::array{ring.Size(), ring.First(), ring[1], ring.Last()}), ElementsAre(3, 2, 3, 4));
    EXPECT_EQ(ring.Pop(), 2);
    EXPECT_EQ(ring.PopFront(), 4);
    ring.Push(5);
    EXPECT_THAT((std::array{ring.Size(), ring.First(), ring.Last()}), ElementsAre(2, 3, 5));
    ring.Clear();
    EXPECT_TRUE(ring.IsEmpty());
}

TEST(CharBufferWriter, CutsTextButNeverANumber) {
    std::array<char, 8> buffer{};
    CharBufferWriter writer;
    writer.Write(buffer, 0);
    writer.Write(buffer, -3);
    writer.Write(buffer, 12);
    writer.WriteZeroFilled(buffer, 1234, 3);
    writer.WriteZeroFilled(buffer, 7, 3);
    writer.Write(buffer, 100);
    writer.Write(buffer, "msec");
    writer.WriteEnd(buffer);
    // The parts are "0", "12", "007" and "ms". Nothing is written for -3, nor for 1234, which
    // needs more than three digits. At 100 two places are left, so the number is left out whole,
    // while "msec" is cut.
    EXPECT_EQ(writer.Text(buffer), "012007ms");
}

TEST(SerializableDictionary, TravelsAsTwoListsOfEqualLength) {
    SerializableDictionary<char, int> dictionary{{'a', 1}, {'b', 2}};
    dictionary.OnBeforeSerialize();
    // Added after the lists were filled, so rebuilding the dictionary from them drops it again.
    dictionary['c'] = 3;
    dictionary.OnAfterDeserialize();
    EXPECT_THAT(dictionary, ElementsAre(Pair('a', 1), Pair('b', 2)));

    dictionary.keys.push_back('a');
    EXPECT_THAT([&] { dictionary.OnAfterDeserialize(); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("3 keys and 2 values")));
    // The lists now have equal length, but 'a' appears twice among the keys, which is refused as
    // well.
    dictionary.values.push_back(4);
    EXPECT_THROW(dictionary.OnAfterDeserialize(), std::invalid_argument);
}

}  // namespace
}  // namespace Vessa::Testing
