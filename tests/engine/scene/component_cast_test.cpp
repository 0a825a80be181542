/*
 * Checks that CastComponent answers as the language's own cast does, in matches and in refusals,
 * and that asking again about a type already met changes nothing. Expected pointers come from
 * static_cast or from the object's address, so a wrong offset fails as well as a wrong refusal.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/component_cast.h"

namespace Engine {
namespace {

struct IListener {
    virtual ~IListener() = default;
    int heard = 0;
};
struct IOther {
    virtual ~IOther() = default;
};

struct Plain : Component {};
/// The interface comes second, so that it lies away from the start of the object.
struct Listening : Component, IListener {
    double padding = 0;
};
// IOther comes between, so IListener lies further in than it does in Listening. An offset learnt
// from one type would give a wrong pointer for the other.
struct Both : Component, IOther, IListener {};
struct Middle : Component {};
struct Leaf : Middle {};

template <int N>
struct Many : Component {};

template <int... N>
void RefuseMany(std::integer_sequence<int, N...> /*numbers*/) {
    // The component is taken by value, so it lives until the cast has answered.
    const auto refuses = [](auto component) { return CastComponent<IListener>(component.get()) == nullptr; };
    EXPECT_TRUE((refuses(std::make_unique<Many<N>>()) && ...));
}

TEST(CastComponent, AnswersAsTheLanguagesCastForTypesMetBeforeAndNew) {
    Plain plain;
    Listening first;
    Listening second;
    Both both;
    // The second round repeats every question, now for types that have all been met.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(CastComponent<IListener>(&plain), nullptr);
        EXPECT_EQ(CastComponent<IListener>(&first), static_cast<IListener*>(&first));
        EXPECT_EQ(CastComponent<IListener>(&second), static_cast<IListener*>(&second));
        EXPECT_EQ(CastComponent<IListener>(&both), static_cast<IListener*>(&both));
        EXPECT_EQ(CastComponent<IOther>(&first), nullptr);
        EXPECT_EQ(CastComponent<IOther>(&both), static_cast<IOther*>(&both));
        EXPECT_EQ(CastComponent<Listening>(&first), &first);
        EXPECT_EQ(CastComponent<Listening>(&both), nullptr);
        EXPECT_EQ(CastComponent<Component>(&plain), &plain);
    }
    EXPECT_EQ(CastComponent<IListener>(nullptr), nullptr);
}

TEST(CastComponent, FindsABaseBetweenTheComponentAndTheConcreteType) {
    Leaf leaf;
    Middle middle;
    EXPECT_EQ(CastComponent<Leaf>(&middle), nullptr);
    EXPECT_EQ(CastComponent<Middle>(&leaf), static_cast<Middle*>(&leaf));
    EXPECT_EQ(CastComponent<Middle>(&middle), &middle);
    EXPECT_EQ(CastComponent<Leaf>(&leaf), &leaf);
}

TEST(CastComponent, KeepsEveryRefusalWhenManyTypesAreMet) {
    RefuseMany(std::make_integer_sequence<int, 80>());
    // The same 80 types again: a refusal must hold after many others were met in between.
    RefuseMany(std::make_integer_sequence<int, 80>());
    Listening listening;
    EXPECT_EQ(CastComponent<IListener>(&listening), static_cast<IListener*>(&listening));
    EXPECT_NE(CastComponent<Component>(std::make_unique<Many<3>>().get()), nullptr);
}

}  // namespace
}  // namespace Engine
