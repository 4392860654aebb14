// Weighted random choice: every weighted pick of the game (appearance items, backstory groups,
// fighter waves, random actions and events) takes one element of a list or array with the
// probability of its weight, from the shared random source or a seeded generator. BiasedRandom,
// beside it, draws a number in [0, 1] that leans towards one end by a luck value.
#pragma once

#include <concepts>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"

class RandomWeighting {
public:
    // Anything chosen by weight; weights are finite and not negative.
    class IRandomWeighting {
    public:
        virtual ~IRandomWeighting() = default;
        virtual float GetRandomWeighting() const = 0;
    };

    // Lists and arrays (std::vector, std::array, spans) of IRandomWeighting objects or of pointers
    // to them. The list must not be empty (std::out_of_range). Answers the element itself.
    template <class List>
    static auto& GetRandomFromSet(List& list) {
        return GetRandomFromSet(list, [](const auto&) { return 1.0f; });
    }

    // Each weight multiplied by the bias `callBiases` answers for the element.
    template <class List, class Bias>
    requires std::invocable<Bias&, decltype(*std::begin(std::declval<List&>()))>
    static auto& GetRandomFromSet(List& list, Bias&& callBiases) {
        auto weightOf = [&](const auto& element) {
            return WeightOf(element) * static_cast<float>(callBiases(element));
        };
        return PickWithDraw(list, weightOf, engine::SharedRandom::Range(0.0f, TotalWeight(list, weightOf)));
    }

    // Drawn from a seeded generator, so one seed gives one choice.
    template <class List>
    static auto& GetRandomFromSet(List& list, engine::SeededRandom& useRandom) {
        auto weightOf = [](const auto& element) { return WeightOf(element); };
        float total = TotalWeight(list, weightOf);
        return PickWithDraw(list, weightOf, static_cast<float>(useRandom.NextDouble() * total));
    }

    // The walk every form ends in: the first element whose running weight sum reaches r, the
    // last one when rounding left r above every sum.
    template <class List, class Weight>
    static auto& PickWithDraw(List& list, Weight&& weightOf, float r) {
        auto it = std::begin(list), end = std::end(list);
        if (it == end) throw std::out_of_range("weighted pick from an empty set");
        float sum = 0.0f;
        auto last = it;
        for (; it != end; ++it) {
            sum += weightOf(*it);
            if (r <= sum) return *it;
            last = it;
        }
        return *last;
    }

    template <class List, class Weight>
    static float TotalWeight(List& list, Weight&& weightOf) {
        float total = 0.0f;
        for (const auto& element : list) total += weightOf(element);
        return total;
    }

private:
    template <class Element>
    static float WeightOf(const Element& element) {
        if constexpr (std::is_pointer_v<Element>)
            return element->GetRandomWeighting();
        else
            return element.GetRandomWeighting();
    }
};

class BiasedRandom : public engine::Component {
public:
    // In [0, 1]: u^p for a uniform u, with p = 1/powMax at luck 0, 1 at luck 0.5 and powMax at
    // luck 1 (luck clamped to [0, 1]). ZeroIsGood answers 1 - u^p.
    static float GetRandom01_OneIsGood(float currentLuck, float powMax);
    static float GetRandom01_ZeroIsGood(float currentLuck, float powMax);
    static float GetPower(float currentLuck, float powMax);
};
