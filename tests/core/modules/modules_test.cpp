/*
 * Exercises the state machine, the message broker, the singleton base, and the number and random
 * helpers. States write their entries and exits into one string, so a single comparison proves
 * both which callbacks ran and in what order. The message and singleton tests use a world, which
 * bounds the life of a subscription and plays the scenes. The number tests need no world.
 */
#include <map>

#include "core/extensions/number_format.h"
#include "core/extensions/random_choice.h"
#include "core/extensions/singleton.h"
#include "core/fsm/state_machine.h"
#include "core/messages/message.h"
#include "tests/support/world_test.h"

namespace Cragspire {
namespace {

using MessageModule::Message;

struct Door : FSMModule::StateMachine<Door> {};

// Writes + and its letter on entry, - and its letter on exit. It keeps a reference, so the string
// has to be declared before the machine that holds the states.
template <char Name>
struct Traced : FSMModule::State<Door> {
    explicit Traced(std::string& trace) : trace(trace) {}
    void InternalEnter() override { (trace += '+') += Name; }
    void InternalExit() override { (trace += '-') += Name; }
    std::string& trace;
};
struct Unknown : FSMModule::State<Door> {};

TEST(StateMachine, ChangesByTypeAndGoesBackWithoutForgetting) {
    std::string trace;
    Door door;
    door.AddState<Traced<'a'>>(trace).AddState<Traced<'b'>>(trace);
    EXPECT_THROW(door.EnterInPreviousState(), std::logic_error);
    door.SetDefaultState<Traced<'a'>>();
    door.AddListenerTo<Traced<'b'>>(LifeToken::Forever(), [&](bool entered) { trace += entered ? '(' : ')'; });
    door.StateChanged.Subscribe(LifeToken::Forever(), [&] { trace += ' '; });

    // With no previous state this enters the default, writing +a and a space. A listener hears of
    // a change before the state's own callback, hence (+b and )-b. Entering b again adds nothing,
    // yet going back twice gives )-b+a and then -a+a, because the way back still points to a.
    door.EnterInPreviousState();
    door.EnterIn<Traced<'b'>>();
    door.EnterIn<Traced<'b'>>();
    door.EnterInPreviousState();
    door.EnterInPreviousState();
    door.SetControlFlags({.CanEnterSameState = true}).EnterIn<Traced<'a'>>();
    // Dispose exits the current state without raising StateChanged, so the trace ends in -a with
    // no space.
    door.Dispose();
    EXPECT_EQ(trace, "+a -a(+b )-b+a -a+a -a+a -a");
    EXPECT_THAT([&] { door.EnterIn<Unknown>(); },
                testing::ThrowsMessage<std::invalid_argument>("Unknown is not registered"));
}

struct Hinge : FSMModule::State<Door> {
    Hinge() = default;
    Hinge(std::string& trace, const int& turns) : trace(&trace), turns(turns) {}
    std::string* trace = nullptr;
    int turns = 0;
};

TEST(StateMachine, BuildsStatesFromSharedArgumentsOrTakesThemBuilt) {
    std::string trace;
    const int turns = 3;
    Door door;
    // Hinge also has a default constructor; the check for 3 turns below shows that the shared
    // arguments were used instead.
    door.SetStateInstanceParameters(trace, turns).AddState<Hinge>();
    EXPECT_THAT(
        [&] { door.AddState<Traced<'a'>>(); },
        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("no constructor for 2 shared arguments")));
    door.SetStateInstanceParameters(turns);
    EXPECT_THAT([&] { door.AddState<Traced<'a'>>(); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("not of the type")));
    door.SetStateInstanceParameters(trace).AddState<Traced<'a'>>();
    door.ResetStateInstanceParameters().AddState<Unknown>().AddState<Traced<'b'>>(std::make_unique<Traced<'b'>>(trace));
    EXPECT_THROW(door.AddState<Unknown>(), std::invalid_argument) << "a second state of one type";

    const Hinge& hinge = *door.TryGetState<Hinge>();
    EXPECT_TRUE(hinge.trace == &trace && hinge.turns == 3);
    door.EnterIn<Traced<'a'>>();
    door.EnterIn<Traced<'b'>>();
    door.EnterIn<Unknown>();
    EXPECT_EQ(trace, "+a-a+b-b");
}

// Kind makes otherwise equal messages distinct types that share one broker.
template <int Kind>
struct Note {
    int value = 0;
    static MessageModule::MessageBroker& Broker() { return Message::Height(); }
};

struct Lonely : Hurdleland::Tools::Singleton<Lonely> {};

using CoreModules = WorldTest;

TEST_F(CoreModules, MessagesReachOnlyPresentSubscribersOfTheirType) {
    int sum = 0;
    // Nobody has subscribed yet, so this 1 is lost. The 100 has another type and the 1000 comes
    // after Dispose, which leaves 10.
    MessageModule::Send(Note<0>{1});
    Message::Receive<Note<0>>().Subscribe(world, [&](const Note<0>& note) { sum += note.value; });
    MessageModule::Send(Note<0>{10});
    MessageModule::Send(Note<1>{100});
    Message::Height().Dispose();
    MessageModule::Send(Note<0>{1000});
    EXPECT_EQ(sum, 10);
    EXPECT_THROW(Message::Receive<Note<0>>(), std::logic_error);
}

TEST_F(CoreModules, ASingletonOutlivesItsSceneAndRemovesLaterCopies) {
    registry.AddAll<Lonely>();
    PlayScene(R"([{"name": "first", "Lonely": {}}])");
    PlayScene(R"([{"name": "second", "Lonely": {}}])");
    Step();
    EXPECT_EQ(Lonely::instance()->Object().Name(), "first");
    // A copy kept from the second scene would make this 2.
    EXPECT_EQ(world.Roots().size(), 1);
}

TEST_F(CoreModules, RandomChoicesAreFair) {
    std::map<std::string, int> orders;
    int never = 0;
    int always = 0;
    for (int i = 0; i < 600; ++i) {
        std::string letters = "abc";
        Extension::Shuffle(letters);
        ++orders[letters];
        Extension::DoRandomWithChance({{[&] { ++never; }, 0}, {[&] { ++always; }, 100}});
    }
    // 600 shuffles over 6 orders give about 100 each with a standard deviation near 9, so a count
    // of 70 or less is unlikely by chance.
    EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Gt(70)))));
    EXPECT_EQ(std::pair(never, always), std::pair(0, 600));
}

TEST(NumberFormat, ShortensWithADecimalComma) {
    // 1999 is 1,999 thousands, which rounds to 2,00 and loses its zeros: 2K. 999999 is cut to 999K
    // instead of rounding up to 1000K. Above T no larger unit is taken, hence 10000T.
    const std::pair<int64_t, const char*> cases[] = {
        {-5000, "-5000"}, {999, "999"},     {1000, "1K"},     {1234, "1,23K"}, {1999, "2K"},
        {9999, "10K"},    {12500, "12,5K"}, {999999, "999K"}, {2000000, "2M"}, {10'000'000'000'000'000, "10000T"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Tools::Format(value), text);
    EXPECT_EQ(Tools::Format(999.9F), "999");
}

TEST(NumberFormat, NormalizesIntoItsRangeAndAnEmptyRangeToTheMiddle) {
    EXPECT_EQ(Tools::Normalize(5, 5, 5), 0.5F);
    EXPECT_EQ(Tools::Normalize(15, 10, 30), 0.25F);
    EXPECT_EQ(Tools::Normalize(-1, Vec2(0, 4)), 0);
    EXPECT_EQ(Tools::Normalize(9, Vec2(0, 4)), 1);
}

}  // namespace
}  // namespace Cragspire
