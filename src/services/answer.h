#pragma once

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "services/result.h"

namespace orsk {

/// A service's `Result` that is on its way. It arrives on the main thread, in a later frame than the call, and
/// answers arrive in the order asked. Take it in a routine or with handlers, or ignore it:
///
///     const Result<int> balance = co_await backend.Balance("GL");
///     backend.Login(id).Then(*this, &Account::OnSuccess, &Account::OnError);
template <class T = Done> class Answer {
public:
    /// One of the two handlers runs, unless `asker` is gone by then. Each is a method of the asker or a closure, and
    /// takes the value (or the reason, as a `std::string`) or nothing.
    template <class Asker, class OnValue, class OnFailure>
    void Then(Asker& asker, OnValue onValue, OnFailure onFailure) const {
        state->OnValue.Add(asker, std::move(onValue));
        state->OnFailure.Add(asker, std::move(onFailure));
    }
    /// For an asker that has nothing to do on a failure.
    template <class Asker, class OnValue> void Then(Asker& asker, OnValue onValue) const {
        state->OnValue.Add(asker, std::move(onValue));
    }

    /// The answer that `convert` makes of this one's value. A failure is passed on.
    template <class Convert> auto Map(const Referable& asker, Convert convert) const {
        const Answer<std::invoke_result_t<Convert, const T&>> mapped;
        Then(
            asker, [mapped, convert](const T& value) { mapped.Deliver(convert(value)); },
            [mapped](const std::string& reason) { mapped.Deliver(Failure{reason}); });
        return mapped;
    }

    /// The same, but it never fails: `recover` makes a value of a failure's reason.
    template <class Convert, class Recover> auto Map(const Referable& asker, Convert convert, Recover recover) const {
        const Answer<std::invoke_result_t<Convert, const T&>> mapped;
        Then(
            asker, [mapped, convert](const T& value) { mapped.Deliver(convert(value)); },
            [mapped, recover](const std::string& reason) { mapped.Deliver(recover(reason)); });
        return mapped;
    }

    bool HasArrived() const { return state->result.has_value(); }
    /// Only once it has arrived.
    const Result<T>& Get() const { return *state->result; }

    auto operator co_await() const { return Awaiter(Arrival{*this}); }

    /// For the service: hands over the result, once.
    void Deliver(Result<T> delivered) const {
        const std::shared_ptr<State> kept = state;
        const Result<T>& result = kept->result.emplace(std::move(delivered));
        result ? kept->OnValue(*result) : kept->OnFailure(result.Error());
    }

private:
    struct State {
        std::optional<Result<T>> result;
        Event<const T&> OnValue;
        Event<const std::string&> OnFailure;
    };
    struct Arrival {
        Answer answer;
        bool operator()() const { return answer.HasArrived(); }
    };
    struct Awaiter : Until<Arrival> {
        using Until<Arrival>::Until;
        Result<T> await_resume() const { return this->condition.answer.Get(); }
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace orsk
