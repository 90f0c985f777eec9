/*
 * Draws random elements from lists and, where asked, clones the scene objects drawn. The draws
 * rest on RandomDifferentElements: a single element is a draw of one, and Shuffle a draw of the
 * whole list. Drawing works on a copy, so the caller's list keeps its order; only Swap changes the
 * list it is given.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/scene/snapshot.h"
#include "game/core/prelude.h"

namespace util {

struct ListUtil {
    template <class T, class Action>
    static void ForEachIndex(const std::vector<T>& list, Action action) {
        for (size_t index = 0; index < list.size(); ++index) {
            action(list[index], static_cast<int>(index));
        }
    }

    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        // For an empty list the size check in the call throws, so front() is never reached on an
        // empty result.
        return RandomDifferentElements(list, 1).front();
    }
    static SceneObject& RandomInstantiatedElement(const std::vector<Ref<SceneObject>>& list) {
        return Clone(*RandomElement(list));
    }

    /// From distinct places in the list. Throws where it is too short.
    template <class T>
    static std::vector<T> RandomDifferentElements(std::vector<T> list, size_t number) {
        // A number equal to the size is allowed and shuffles the whole list; 0 gives an empty one.
        if (list.size() < number) {
            throw std::invalid_argument("list should have more elements than num required");
        }
        for (size_t place = 0; place < number; ++place) {
            // Chooses among the places not yet settled, this one included. With five elements and
            // place 2, Index(3) gives 0 to 2, so the partner is 2, 3 or 4.
            Swap(list, place, place + Random().Index(list.size() - place));
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(number), list.end());
        return list;
    }

    static std::vector<Ref<SceneObject>> RandomDifferentInstantiatedElements(
        const std::vector<Ref<SceneObject>>& list, size_t number) {
        // Holds the drawn originals at first; the loop then replaces each reference with that of
        // its clone.
        std::vector<Ref<SceneObject>> copies = RandomDifferentElements(list, number);
        for (Ref<SceneObject>& copy : copies) {
            copy = Clone(*copy);
        }
        return copies;
    }

    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        return RandomDifferentElements(list, list.size());
    }

    template <class T>
    static std::vector<T>& Swap(std::vector<T>& list, size_t a, size_t b) {
        // at() throws for a place outside the list.
        std::swap(list.at(a), list.at(b));
        return list;
    }
};

}  // namespace util
