// A first-in first-out queue of fixed capacity, as the BIOS kept its keyboard buffer: it
// never allocates, so input costs nothing however much of it comes.
#pragma once

#include <array>
#include <cstddef>

namespace pc {

template <typename T, std::size_t Capacity>
class FixedQueue {
 public:
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == Capacity; }
  std::size_t size() const { return count_; }

  // The caller checks `full` first.
  void push_back(const T& value) { items_[(first_ + count_++) % Capacity] = value; }
  T& front() { return items_[first_]; }
  T& back() { return items_[(first_ + count_ - 1) % Capacity]; }
  void pop_front() {
    first_ = (first_ + 1) % Capacity;
    --count_;
  }
  void pop_back() { --count_; }
  void clear() { first_ = count_ = 0; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t first_ = 0, count_ = 0;
};

}  // namespace pc
