-- Records the back office reads: download reports, the companion games'
-- players, payment subscriptions, coaching purchases and inquiries, and
-- suggestions. None of these is readable by clients directly.

-- First-launch reports, counted per product, day and place; no address or
-- device id is kept. "XX" stands for an unknown country or state.
create table public.download_counts (
  product text not null check (product in ('app', 'math_game', 'finance_game')),
  day date not null,
  platform text not null default '',
  country_code text not null default 'XX' check (country_code ~ '^[A-Z]{2}$'),
  state_code text not null default 'XX' check (state_code ~ '^[A-Z0-9]{1,3}$'),
  count bigint not null default 0 check (count >= 0),
  primary key (product, day, platform, country_code, state_code)
);
create index download_counts_day_idx on public.download_counts (product, day);

-- Players of the companion games, as the games report them.
create table public.game_players (
  product text not null check (product in ('math_game', 'finance_game')),
  player_id text not null,
  plan text not null check (plan in ('free', 'subscriber', 'platinum', 'monthly', 'yearly')),
  updated_at timestamptz not null default now(),
  primary key (product, player_id)
);

create table public.payment_subscriptions (
  id uuid primary key default gen_random_uuid(),
  payer_id uuid not null references public.profiles (id) on delete cascade,
  kind text not null check (kind in ('own', 'child', 'family', 'seats', 'coaching')),
  tier text check (tier in ('bronze', 'silver', 'gold', 'platinum')),
  billing_interval text check (billing_interval in ('month', 'year')),
  seats integer check (seats > 0),
  status text not null default 'active' check (status in ('pending', 'active', 'canceled', 'ended')),
  stripe_subscription_id text unique,
  current_period_end timestamptz,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
create index payment_subscriptions_payer_id_idx on public.payment_subscriptions (payer_id);

-- Entitlements bought through a subscription end with it (also when the payer's
-- account is deleted: a parent's plans for the children stop).
alter table public.entitlements
  add constraint entitlements_subscription_id_fkey foreign key (subscription_id)
  references public.payment_subscriptions (id) on delete cascade;
create index entitlements_subscription_id_idx on public.entitlements (subscription_id)
  where subscription_id is not null;

create table public.coaching_purchases (
  id uuid primary key default gen_random_uuid(),
  created_at timestamptz not null default now(),
  package text not null check (package in ('per_hour', 'course_8hr', 'after_course_half_hour')),
  amount numeric(12, 2) not null check (amount >= 0),
  buyer_email text,
  buyer_name text,
  buyer_id uuid references public.profiles (id) on delete set null,
  child_id uuid references public.profiles (id) on delete set null,
  stripe_session_id text unique
);
create index coaching_purchases_created_at_idx on public.coaching_purchases (created_at desc);

create table public.coaching_inquiries (
  id uuid primary key default gen_random_uuid(),
  created_at timestamptz not null default now(),
  request_type text not null check (request_type in ('free_hour')),
  name text not null check (btrim(name) <> '' and length(name) <= 200),
  email text not null check (email ~ '^[^@\s]+@[^@\s]+$' and length(email) <= 320),
  phone text check (length(phone) <= 50),
  message text check (length(message) <= 5000),
  child_id uuid references public.profiles (id) on delete set null,
  sender_id uuid references public.profiles (id) on delete set null
);

create table public.suggestions (
  id uuid primary key default gen_random_uuid(),
  created_at timestamptz not null default now(),
  sender_id uuid references public.profiles (id) on delete set null,
  message text not null check (btrim(message) <> '' and length(message) <= 5000)
);
