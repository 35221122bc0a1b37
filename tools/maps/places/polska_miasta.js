// Poland's 66 cities with powiat rights (miasta na prawach powiatu), by voivodeship, by their
// names in places/exonyms.js.
export default [
  // dolnoslaskie
  'Jelenia Góra', 'Legnica', 'Wałbrzych', 'Wrocław',
  // kujawsko-pomorskie
  'Bydgoszcz', 'Grudziądz', 'Toruń', 'Włocławek',
  // lubelskie
  'Biała Podlaska', 'Chełm', 'Lublin', 'Zamość',
  // lubuskie
  'Gorzów Wielkopolski', 'Zielona Góra',
  // lodzkie
  'Łódź', 'Piotrków Trybunalski', 'Skierniewice',
  // malopolskie
  'Kraków', 'Nowy Sącz', 'Tarnów',
  // mazowieckie
  'Ostrołęka', 'Płock', 'Radom', 'Siedlce', 'Warszawa',
  // opolskie
  'Opole',
  // podkarpackie
  'Krosno', 'Przemyśl', 'Rzeszów', 'Tarnobrzeg',
  // podlaskie
  'Białystok', 'Łomża', 'Suwałki',
  // pomorskie
  'Gdańsk', 'Gdynia', 'Słupsk', 'Sopot',
  // slaskie
  'Bielsko-Biała', 'Bytom', 'Chorzów', 'Częstochowa', 'Dąbrowa Górnicza', 'Gliwice', 'Jastrzębie-Zdrój',
  'Jaworzno', 'Katowice', 'Mysłowice', 'Piekary Śląskie', 'Ruda Śląska', 'Rybnik', 'Siemianowice Śląskie',
  'Sosnowiec', 'Świętochłowice', 'Tychy', 'Zabrze', 'Żory',
  // swietokrzyskie
  'Kielce',
  // warminsko-mazurskie
  'Elbląg', 'Olsztyn',
  // wielkopolskie
  'Kalisz', 'Konin', 'Leszno', 'Poznań',
  // zachodniopomorskie
  'Koszalin', 'Szczecin', 'Świnoujście',
];
