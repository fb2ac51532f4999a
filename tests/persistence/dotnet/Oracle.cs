// The game's two records as C# classes, for Mono's BinaryFormatter: the test of the save
// format compiles this into Drevan.exe (assembly Drevan, 1.0.0.0, as the game's library).
//   mono Drevan.exe rewrite IN OUT   reads a record and writes it again
//   mono Drevan.exe make OUT         writes a run of its own, with what another writer may hold
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class APlayer {
    [Serializable]
    public class PlayerData {
        public float Zlo;
        public string name;
        public int DCount;
        public int NewPlayer;
        public int Tutorial;
        public int[] StageType;
        public bool[] StageObs;
        public int MaxStage;
        public int CStage;
        public bool FirstStart;
        public int LastVersion;
        public bool[] DrevanNotes;
        public int[] MyDrevanNotes;
        public bool[] BossDied;
    }
}

[Serializable]
public class SaveData {
    public int LPoints;
    public float Gens;
    public float Exp;
    public float StageLevel;
    public float StageMultiplier;
    public float StageExpMultiplier;
    public float StageGenMultiplier;
    public float PlayerPower;
    public float EquipPower;
    public float SwordPower;
    public float DSteps;
    public int[] TreeEvo;
    public int[] ItemId;
    public int[] SlotId;
    public int LastNewItem;
    public int ItemCount;
    public float[] ItemPower;
    public int[] Skills;
    public float[] EPrice;
    public bool Rew;
    public bool[] RButtons;
    public string[] SButtons;
    public int WCount;
    public int[] BInt;
    public bool FightButton;
    public int BFight;
    public bool ResumeButton;
    public int[] ECave;
    public float Blessing;
    public float Curse;
    public float OFactor;
    public float MadFactor;
    public float GFactor;
    public string CurrentMonsterName;
    public float MPower;
    public float PPower;
    public float n;
    public bool SControl;
    public int[] Abilities;
    public bool[,] MyTec;
    public int TheWay;
    public bool TimerBar;
    public float Timer;
    public float TimeLeft;
    public int MChance;
    public int[] TAct;
    public float TimeSpeed;
    public float SpeedTimer;
    public bool[] Sleep;
    public string[] EvilItemNames;
    public int[] EvilItemType;
    public float[] EvilItemPrices;
    public float[] EvilItemValues;
    public bool[] EvilItemActive;
    public string[] EvilItemText;
    public bool CardGameActive;
    public int CurrentBoss;
    public int[] BCC;
    public int[] BossHand;
    public int[] MyCC;
    public int CardGameResult;
    public int Boss4Curse;
    public int Boss5Curse;
    public float[] Boss5MonstersMods;
    public bool FirstStartTutorial;
    public bool FirstFightTutorial;
    public bool FirstLoseTutorial;
    public bool FirstLastLifeTutorial;
    public bool FirstDiedTutorial;
    public bool FirstItemDropTutorial;
    public bool FirstNewStageTutorial;
    public bool FirstLevelBossTutorial;
    public bool FirstCardGameTutorial;
}

public static class Oracle {
    static void Write(object record, string path) {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, record);
    }

    // Equal texts as separate strings, null strings and null elements: no file the game
    // writes has them, another writer's may.
    static SaveData Made() {
        var d = new SaveData();
        d.LPoints = 2;
        d.StageLevel = 12.5f;
        d.TreeEvo = new int[23];
        d.TreeEvo[22] = 1;
        d.ItemId = new int[15];
        d.SlotId = new int[15];
        for (int i = 0; i < 15; ++i) d.SlotId[i] = -1;
        d.ItemPower = new float[15];
        d.Skills = new int[10];
        d.EPrice = new float[3];
        d.RButtons = new bool[] { true, true, false };
        d.SButtons = new string[] { "Go ahead", new string("Go ahead".ToCharArray()), null };
        d.BInt = new int[] { 1, 7, 0 };
        d.ECave = new int[2];
        d.CurrentMonsterName = null;
        d.Abilities = new int[10];
        d.MyTec = new bool[10, 5];
        d.MyTec[3, 4] = true;
        d.TAct = new int[2];
        d.Sleep = new bool[4];
        d.EvilItemNames = new string[9];
        d.EvilItemNames[0] = "Book";
        d.EvilItemNames[1] = new string("Book".ToCharArray());
        d.EvilItemType = new int[9];
        d.EvilItemPrices = new float[9];
        d.EvilItemPrices[6] = 1500;
        d.EvilItemValues = new float[9];
        d.EvilItemActive = new bool[9];
        d.EvilItemText = new string[] { "", "", null, "???", "???", "", null, null, "x2" };
        d.BCC = new int[] { 10, 1, 1 };
        d.BossHand = new int[] { 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0 };
        d.MyCC = new int[] { 1, 1, 0 };
        d.Boss5MonstersMods = new float[10];
        return d;
    }

    public static int Main(string[] args) {
        if (args.Length == 3 && args[0] == "rewrite") {
            object record;
            using (var file = File.OpenRead(args[1])) record = new BinaryFormatter().Deserialize(file);
            Write(record, args[2]);
            return 0;
        }
        if (args.Length == 2 && args[0] == "make") {
            Write(Made(), args[1]);
            return 0;
        }
        Console.Error.WriteLine("usage: Drevan.exe rewrite IN OUT | make OUT");
        return 2;
    }
}
