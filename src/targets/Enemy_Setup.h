#pragma once

#include <string>
#include <vector>

namespace spindrop {

// Authoring record of one kind of target. Play does not read it: a target's
// own fields and its level table decide how it plays. It also owns the motion
// and difficulty vocabulary of the game.
class Enemy_Setup {
 public:
  enum class Mode : int {
    Default = 0,
    SpeedChanging = 1,
    RotateChanging = 2,
    Breaker = 3,
    Universal = 4
  };
  enum class Difficulty : int { Default = 0, Eazy = 1, Medium = 2, Hard = 3, Boss = 4 };

  static constexpr int MAX_OBSTACLE_VALUE = 16;
  static constexpr int MAX_COIN_VALUE = 32;

  // The authoring tool's create-menu entry for new records.
  static constexpr const char* kMenuName = "Enemy";
  static constexpr const char* kDefaultAssetName = "Enemy_Name";
  static constexpr int kMenuOrder = 51;
  // The heading the authoring tool shows, after a blank space, over its last five switches.
  static constexpr const char* kDebugGroupHeading = "FOR DEBUGING";

  Difficulty Difficulty1() const { return _difficulty; }
  void SetDifficulty1(Difficulty value) { _difficulty = value; }
  const std::vector<Mode>& Modes() const { return _modes; }
  void SetModes(std::vector<Mode> value) { _modes = std::move(value); }
  // Float view over a whole-number field: writing drops the fraction.
  float BaseRotateSpeed() const { return static_cast<float>(_baseRotationSpeed); }
  void SetBaseRotateSpeed(float value) { _baseRotationSpeed = static_cast<int>(value); }
  float Health() const { return _health; }
  void SetHealth(float value) { _health = value; }
  int MinTimeToSwitch() const { return _minTimeToSwitch; }
  void SetMinTimeToSwitch(int value) { _minTimeToSwitch = value; }
  int MaxTimeToSwitch() const { return _maxTimeToSwitch; }
  void SetMaxTimeToSwitch(int value) { _maxTimeToSwitch = value; }
  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string value) { _sprite = std::move(value); }
  const std::vector<std::string>& Sprites() const { return _sprites; }
  void SetSprites(std::vector<std::string> value) { _sprites = std::move(value); }
  // The lists themselves, so edits through them land in the record.
  std::vector<int>& DesiredObstacleIndex() { return _desiredObstaclesIndexes; }
  void SetDesiredObstacleIndex(std::vector<int> value) {
    _desiredObstaclesIndexes = std::move(value);
  }
  std::vector<int>& DesiredCoinsIndex() { return _desiredCoinsIndexes; }
  void SetDesiredCoinsIndex(std::vector<int> value) { _desiredCoinsIndexes = std::move(value); }
  bool RandomObstacles() const { return _randomObstacles; }
  void SetRandomObstacles(bool value) { _randomObstacles = value; }
  bool RandomCoins() const { return _randomCoins; }
  void SetRandomCoins(bool value) { _randomCoins = value; }
  bool RandomRangeObstacles() const { return _randomRangeObstacles; }
  void SetRandomRangeObstacles(bool value) { _randomRangeObstacles = value; }
  bool RandomRangeCoins() const { return _randomRangeCoins; }
  void SetRandomRangeCoins(bool value) { _randomRangeCoins = value; }
  int MinRangeObstacles() const { return _minRangeObstacles; }
  void SetMinRangeObstacles(int value) { _minRangeObstacles = value; }
  int MaxRangeObstacles() const { return _maxRangeObstacles; }
  void SetMaxRangeObstacles(int value) { _maxRangeObstacles = value; }
  int MinRangeCoins() const { return _minRangeCoins; }
  void SetMinRangeCoins(int value) { _minRangeCoins = value; }
  int MaxRangeCoins() const { return _maxRangeCoins; }
  void SetMaxRangeCoins(int value) { _maxRangeCoins = value; }
  bool RandomBaseRotationSpeed() const { return _randomBaseRotationSpeed; }
  void SetRandomBaseRotationSpeed(bool value) { _randomBaseRotationSpeed = value; }
  int MinRangeBaseRotationSpeed() const { return _minRangeBaseRotationSpeed; }
  void SetMinRangeBaseRotationSpeed(int value) { _minRangeBaseRotationSpeed = value; }
  int MinSpeed() const { return _minSpeed; }
  void SetMinSpeed(int value) { _minSpeed = value; }
  int MaxSpeed() const { return _maxSpeed; }
  void SetMaxSpeed(int value) { _maxSpeed = value; }
  bool RandomRangeHealth() const { return _randomRangeHealth; }
  void SetRandomRangeHealth(bool value) { _randomRangeHealth = value; }
  int MinRangeHealth() const { return _minRangeHealth; }
  void SetMinRangeHealth(int value) { _minRangeHealth = value; }
  int MaxRangeHealth() const { return _maxRangeHealth; }
  void SetMaxRangeHealth(int value) { _maxRangeHealth = value; }
  bool OneShotOneKill() const { return _oneShotOneKill; }
  void SetOneShotOneKill(bool value) { _oneShotOneKill = value; }
  bool Reset() const { return _reset; }
  void SetReset(bool value) { _reset = value; }
  bool GenerateObjects() const { return _generateOnlyObjects; }
  void SetGenerateObjects(bool value) { _generateOnlyObjects = value; }
  bool AppleEdit() const { return _appleEdit; }
  void SetAppleEdit(bool value) { _appleEdit = value; }
  bool SaveObjects() const { return _saveObjects; }
  void SetSaveObjects(bool value) { _saveObjects = value; }

  // Share of the health one hit removes; kept in _takeDamage as well.
  float TakeDamage();

  // Editable in the authoring tool; the six 0-to-10 fields are edited in that range.
  std::string _sprite;
  std::vector<std::string> _sprites;
  Difficulty _difficulty = Difficulty::Default;
  std::vector<Mode> _modes;
  bool _randomObstacles = false;
  bool _randomRangeObstacles = false;
  int _minRangeObstacles = 0;
  int _maxRangeObstacles = 0;
  std::vector<int> _desiredObstaclesIndexes = std::vector<int>(MAX_OBSTACLE_VALUE, 0);
  bool _randomCoins = false;
  bool _randomRangeCoins = false;
  int _minRangeCoins = 0;
  int _maxRangeCoins = 0;
  std::vector<int> _desiredCoinsIndexes = std::vector<int>(MAX_COIN_VALUE, 0);
  bool _randomBaseRotationSpeed = false;
  int _minRangeBaseRotationSpeed = 0;
  int _baseRotationSpeed = 3;
  int _minSpeed = 0;
  int _maxSpeed = 0;
  int _minTimeToSwitch = 0;
  int _maxTimeToSwitch = 0;
  bool _randomRangeHealth = false;
  int _minRangeHealth = 0;
  int _maxRangeHealth = 0;
  float _health = 10.0f;
  float _takeDamage = 0.0f;
  // Switches of the authoring tool, shown under kDebugGroupHeading.
  bool _oneShotOneKill = false;
  bool _reset = false;
  bool _generateOnlyObjects = false;
  bool _appleEdit = false;
  bool _saveObjects = false;
};

}  // namespace spindrop
