#include "platform/launch/streams_front_end.h"

#include <time.h>

#include "platform/host/host_time.h"

namespace platform {
namespace {

class StreamsFrontEnd : public FrontEnd {
 public:
  TimeSource& timeSource() override { return time_; }
  void wait(Machine&, std::optional<Micros> deadline, WaitKind) override {
    if (!deadline) return;
    const Micros left = *deadline - time_.monotonic();
    if (left <= 0) return;
    timespec pause{static_cast<time_t>(left / 1'000'000),
                   static_cast<long>(left % 1'000'000) * 1000};
    nanosleep(&pause, nullptr);
  }
  void tone(int, int) override {}
  void handOver(Machine&, const std::string&, const std::string&,
                const std::vector<std::string>&) override {}
  void programEnded(int, const std::string&) override {}

 private:
  HostTimeSource time_;
};

}  // namespace

std::unique_ptr<FrontEnd> makeStreamsFrontEnd() {
  return std::make_unique<StreamsFrontEnd>();
}

}  // namespace platform
