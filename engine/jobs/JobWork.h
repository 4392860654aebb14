// The work a job runs: a move-only callable kept in place in a buffer of its own, so handing work
// to the job system allocates nothing for the usual closure of a few pointers and values. A
// callable too large for the buffer (or one that may throw on moving) is kept on the heap instead.
// Called as a non-const lvalue, from several threads at once for a parallel job: the callable's
// call must not change it.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class JobWork;

template <class R, class... Args>
class JobWork<R(Args...)> {
public:
    static constexpr size_t c_inlineSize = 128;

    JobWork() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, JobWork> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    JobWork(F&& f) {  // NOLINT(google-explicit-constructor): work is passed as a plain lambda
        using Stored = std::decay_t<F>;
        if constexpr (FitsInline<Stored>()) {
            ::new (static_cast<void*>(m_buffer)) Stored(std::forward<F>(f));
            m_ops = &c_inlineOps<Stored>;
        } else {
            ::new (static_cast<void*>(m_buffer)) Stored*(new Stored(std::forward<F>(f)));
            m_ops = &c_heapOps<Stored>;
        }
    }
    JobWork(JobWork&& other) noexcept { TakeFrom(other); }
    JobWork& operator=(JobWork&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    JobWork(const JobWork&) = delete;
    JobWork& operator=(const JobWork&) = delete;
    ~JobWork() { Reset(); }

    explicit operator bool() const { return m_ops != nullptr; }
    R operator()(Args... args) const { return m_ops->call(m_buffer, std::forward<Args>(args)...); }

    // Destroys the callable (and what it captured) now.
    void Reset() {
        if (m_ops) m_ops->destroy(m_buffer);
        m_ops = nullptr;
    }

private:
    struct Ops {
        R (*call)(const unsigned char* buffer, Args&&... args);
        void (*move)(unsigned char* from, unsigned char* to) noexcept;
        void (*destroy)(unsigned char* buffer) noexcept;
    };

    template <class F>
    static constexpr bool FitsInline() {
        return sizeof(F) <= c_inlineSize && alignof(F) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<F>;
    }

    template <class F>
    static F& Inline(const unsigned char* buffer) {
        return *std::launder(reinterpret_cast<F*>(const_cast<unsigned char*>(buffer)));
    }
    template <class F>
    static F*& Pointer(const unsigned char* buffer) {
        return *std::launder(reinterpret_cast<F**>(const_cast<unsigned char*>(buffer)));
    }

    template <class F>
    static constexpr Ops c_inlineOps{
        [](const unsigned char* b, Args&&... args) -> R { return Inline<F>(b)(std::forward<Args>(args)...); },
        [](unsigned char* from, unsigned char* to) noexcept {
            ::new (static_cast<void*>(to)) F(std::move(Inline<F>(from)));
            Inline<F>(from).~F();
        },
        [](unsigned char* b) noexcept { Inline<F>(b).~F(); }};
    template <class F>
    static constexpr Ops c_heapOps{
        [](const unsigned char* b, Args&&... args) -> R { return (*Pointer<F>(b))(std::forward<Args>(args)...); },
        [](unsigned char* from, unsigned char* to) noexcept { ::new (static_cast<void*>(to)) F*(Pointer<F>(from)); },
        [](unsigned char* b) noexcept { delete Pointer<F>(b); }};

    void TakeFrom(JobWork& other) noexcept {
        if (!other.m_ops) return;
        other.m_ops->move(other.m_buffer, m_buffer);
        m_ops = other.m_ops;
        other.m_ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char m_buffer[c_inlineSize];
    const Ops* m_ops = nullptr;
};

}  // namespace engine
