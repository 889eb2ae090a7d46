#pragma once
// Where a battle tick spends its time, for the benchmark: a meter hears when path searches and
// target scans begin and end. The product installs none and never reads a clock; with no meter
// installed a section costs one pointer test on the way in and one on the way out.
class BattleMeter {
public:
    enum Section { PATH = 0, TARGET_SCAN = 1 };
    static constexpr int kSectionCount = 2;

    virtual ~BattleMeter() = default;
    virtual void enter(Section section) = 0;
    virtual void leave(Section section) = 0;

    // The meter hearing the sections (not owned); null takes it out.
    static void setInstalled(BattleMeter* meter) { installed_ = meter; }
    static BattleMeter* installed() { return installed_; }

private:
    static inline BattleMeter* installed_ = nullptr;
};

// Reports one section to the meter installed when it began, whatever is installed by its end.
class BattleMeterScope {
public:
    explicit BattleMeterScope(BattleMeter::Section section) : meter_(BattleMeter::installed()), section_(section) {
        if (meter_) meter_->enter(section_);
    }
    ~BattleMeterScope() {
        if (meter_) meter_->leave(section_);
    }
    BattleMeterScope(const BattleMeterScope&) = delete;
    BattleMeterScope& operator=(const BattleMeterScope&) = delete;

private:
    BattleMeter* meter_;
    BattleMeter::Section section_;
};
