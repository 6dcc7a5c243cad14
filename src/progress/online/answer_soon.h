#pragma once

#include "engine/scene/component.h"
#include "services/answer.h"

namespace orsk {

/// An answer that is known without asking a service. Like any other, it arrives in a later frame.
template <class T> Answer<T> AnswerSoon(Component& answerer, T value) {
    const Answer<T> answer;
    answerer.AfterReal(0, [answer, value] { answer.Deliver(value); });
    return answer;
}

} // namespace orsk
