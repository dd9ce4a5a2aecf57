import Kit

RailButton { objectName: "dailyPuzzleButton"; icon: "daily_puzzle/calendar"; textName: "timerText"; tone: Theme.dailyPuzzle }
